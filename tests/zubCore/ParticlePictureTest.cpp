/*
 * Draws particle groups off screen and plays the bundled samples to their end. The first test
 * renders the same seeded burst twice, checks chosen pixels and then compares all the bytes of
 * both pictures. The second swaps the fixture's library for the bundled one and checks that a
 * one-shot group leaves the scene by itself while a looping one stays.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Renderer.h"
#include "tests/zubCore/ParticleStage.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"

namespace {

using qz::ExtendParticleDataManager;
using qz::ParticleGroup;
using Kind = qz::ParticleSystemExtend;

class ParticlePicture : public fwtest::ParticleStage {
protected:
    // Four yellow squares fanned out from the centre of a dark picture, 12 points a side of it
    // after 12 frames.
    std::vector<uint8_t> picture(unsigned seed) {
        // Speed 60 over 12 frames of 1/60 s carries a square 12 points from the centre. Lives of 4
        // to 6 s keep all four alive when the picture is taken.
        load(source(R"("continuousEmission": false, "fanSpread": true, "colorMode": 1, "totalParticles": 4,
            "blendSrc": 1, "blendDst": 771, "textureFile": "test/white.png", )" +
                    lines({line(Kind::COUNT, 4), line(Kind::LIFE, 5), line(Kind::LIFE_VAR, 1), line(Kind::ANGLE, 90),
                           line(Kind::FAN_HALF_ARC, 180), line(Kind::ZONE_WIDTH, 4), line(Kind::ZONE_HEIGHT, 4), line(Kind::SPEED, 60), line(Kind::SPEED_PERCENT, 100),
                           line(Kind::START_SIZE, 6), line(Kind::END_SIZE, -1), line(Kind::SIZE_PERCENT, 100),
                           line(Kind::START_RED, 255), line(Kind::START_RED + 1, 200), line(Kind::START_RED + 2, 0),
                           line(Kind::START_RED + 3, 255)})));
        // Put into the cache under the name the source uses, before the group is created, so no
        // image file is needed.
        texture("test/white.png", 4, 4);
        eng::Node* root = eng::Node::create();
        root->addChild(eng::LayerColor::create(eng::Color4B(20, 30, 60, 255), 64, 64), -1);
        // Seeded right before the group is created, so a second call in the same test draws the
        // same numbers instead of going on from the first.
        sys::looksSrand(seed);
        ParticleGroup* group = ExtendParticleDataManager::getInstance()->createParticleGroupByName("fx", eng::Vec2(32, 32));
        root->addChild(group);
        scene->addChild(root);
        frames(12);
        auto frame = eng::Director::getInstance()->getRenderer()->drawPicture(root, 64, 64);
        probe(*frame);
        // Clears the scene, so the next picture does not start with this group still running.
        root->removeFromParent();
        return frame->bytesTopDown();
    }
    static void probe(const eng::FrameBuffer& frame) {
        // The four places 12 points right, left, up and down from the centre (32, 32).
        for (const eng::Vec2& at : {eng::Vec2(44, 32), eng::Vec2(20, 32), eng::Vec2(32, 44), eng::Vec2(32, 20)}) {
            const eng::Color4B c = frame.getPixel(static_cast<int>(at.x), static_cast<int>(at.y));
            EXPECT_EQ(c, eng::Color4B(255, 200, 0, 255)) << "a particle at " << at.x << ", " << at.y;
        }
        // The centre must be empty since the squares have moved outwards, and (44, 44) lies on the
        // diagonal between two of them.
        for (const eng::Vec2& at : {eng::Vec2(32, 32), eng::Vec2(3, 3), eng::Vec2(60, 60), eng::Vec2(44, 44)}) {
            const eng::Color4B c = frame.getPixel(static_cast<int>(at.x), static_cast<int>(at.y));
            EXPECT_EQ(c, eng::Color4B(20, 30, 60, 255)) << "background at " << at.x << ", " << at.y;
        }
    }
    // For a person to look at.
    static void keep(const std::vector<uint8_t>& bytes, const std::string& name) {
        const char* dir = std::getenv("M3_TEST_TMP");
        // Without the environment variable nothing is written, and the test's result does not
        // depend on it.
        if (!dir) return;
        auto* image = new eng::Image();
        if (image->initWithRawData(bytes.data(), bytes.size(), 64, 64, true)) {
            const auto png = image->encodePNG();
            std::ofstream(std::string(dir) + "/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
        // Balances the `new` above, also when the image could not be initialised.
        image->release();
    }
};

TEST_F(ParticlePicture, AFannedGroupDrawsTheSamePictureOnEverySeededRun) {
    const std::vector<uint8_t> first = picture(11);
    const std::vector<uint8_t> second = picture(11);
    // Comparing whole pictures also covers the pixels that the probes do not look at.
    EXPECT_EQ(first, second);
    keep(first, "particle-fan.png");
}

TEST_F(ParticlePicture, TheBundledOneShotSampleFinishesAndLeaves) {
    eng::FileUtils::getInstance()->addSearchPath(M3_GENERATED_ASSETS, true);
    // Drops the library left by earlier tests, so the bundled file is read into a new instance.
    ExtendParticleDataManager::destroyInstance();
    ASSERT_TRUE(ExtendParticleDataManager::getInstance()->initWithFile("ParticleEx/particle.bin"));
    ParticleGroup* group = ExtendParticleDataManager::getInstance()->createParticleGroupByName("sample_pop");
    ASSERT_NE(group, nullptr);
    int finished = 0;
    group->finishedCallback = [&](ParticleGroup*) { ++finished; };
    scene->addChild(group);
    // The group has to take itself out of the scene, which has no other child. The limit of 600
    // frames turns a group that never ends into a failure instead of a hang.
    EXPECT_TRUE(eng::Director::getInstance()->runUntil([&] { return scene->getChildrenCount() == 0; }, 600));
    // Counting the calls, rather than setting a flag, also catches a callback that fires twice.
    EXPECT_EQ(finished, 1);
    ParticleGroup* looping = ExtendParticleDataManager::getInstance()->createParticleGroupByName("sample_glow");
    ASSERT_NE(looping, nullptr);
    scene->addChild(looping);
    frames(300);
    EXPECT_EQ(looping->getParent(), scene) << "a looping sample stays";
}

}  // namespace
