/*
 * Checks the manager that reads the flyer's list of particle files and keeps parsed descriptions
 * by path. The list is a 16-bit count followed by that many texts, and it must fill the file
 * exactly. The fixture adds a temporary directory to the search paths, so the relative names used
 * here are found there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/ParticleDataManager.h"

namespace {

using fwtest::ByteBuilder;
using qz::ParticleDataManager;

class FlyerData : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fwtest::makeTempDir();
        eng::FileUtils::getInstance()->addSearchPath(dir, true);
    }
    std::string dir;
};

TEST_F(FlyerData, ReadsTheFlyersFilesAndRefusesADamagedFile) {
    const ByteBuilder two = ByteBuilder().u16(2).text("particle/a.plist").text("particle/b.plist");
    // The damaged rows cut the second text short, add a byte after the last text, or promise 900
    // texts and hold one.
    const struct {
        const char* what;
        fwtest::Bytes bytes;
        bool read;
        std::vector<std::string> files;
    } cases[] = {
        {"two files", two.bytes, true, {"particle/a.plist", "particle/b.plist"}},
        {"none", ByteBuilder().u16(0).bytes, true, {}},
        {"empty file", {}, false, {}},
        {"truncated", fwtest::Bytes(two.bytes.begin(), two.bytes.end() - 3), false, {}},
        {"bytes left over", ByteBuilder(two).u8(7).bytes, false, {}},
        {"a count past the end", ByteBuilder().u16(900).text("x").bytes, false, {}},
    };
    for (const auto& c : cases) {
        // A new manager for each row, so names from an earlier row cannot pass for this one's.
        ParticleDataManager::destroyInstance();
        fwtest::writeFile(dir + "Scene/flyer.bin", c.bytes);
        EXPECT_EQ(ParticleDataManager::getInstance()->initWithFile("Scene/flyer.bin"), c.read) << c.what;
        // A refused file leaves no partial list: the truncated row yields nothing although its
        // first text is whole.
        EXPECT_EQ(ParticleDataManager::getInstance()->getFlyerFiles(), c.files) << c.what;
    }
    EXPECT_FALSE(ParticleDataManager::getInstance()->initWithFile("Scene/no-flyers.bin")) << "missing";
}

TEST_F(FlyerData, ADescriptionIsReadOnceAndKept) {
    fwtest::writeText(dir + "particle/a.plist", eng::PropertyList::write({{"maxParticles", eng::Value(40)}}));
    ParticleDataManager* manager = ParticleDataManager::getInstance();
    EXPECT_EQ(manager->getParticleValueMapBy("particle/a.plist").at("maxParticles").asInt(), 40);
    // With the file gone, the second read can only be answered from memory.
    std::remove((dir + "particle/a.plist").c_str());
    EXPECT_EQ(manager->getParticleValueMapBy("particle/a.plist").at("maxParticles").asInt(), 40) << "kept";
    EXPECT_TRUE(manager->getParticleValueMapBy("particle/none.plist").empty());
    // The empty result for a missing file is kept as well, so the path counts as known from then
    // on.
    EXPECT_TRUE(manager->hasParticleValueMap("particle/none.plist"));
}

TEST(BundledFlyerData, TheBundledFileReads) {
    EXPECT_TRUE(ParticleDataManager::getInstance()->initWithFile("Scene/flyer.bin"));
}

}  // namespace
