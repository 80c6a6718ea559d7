/*
 * Builds emitters from property-list dictionaries and files and checks which values arrive, how
 * texture names resolve and which lists are refused. Most tests start from gravityList, change a
 * few keys and pass the list to create or initWithDictionary; create answers null where
 * initWithDictionary answers false. Inline pictures go through the helpers in the order PNG,
 * deflate, Base64, and the loader has to undo these steps in reverse.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/images/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/zubCore/ParticleStage.h"
#include "zubCore/Particle.h"
#include "zubCore/component/particle/ParticleSystemQuadExtend.h"

namespace {

using eng::Value;
using eng::ValueMap;
using qz::ParticleSystemExtend;
using qz::ParticleSystemQuadExtend;

class ParticleLists : public fwtest::ParticleStage {
protected:
    // A small picture as a list carries it: PNG, deflated, in Base64.
    static std::string inlinePicture(int width, int height) {
        std::vector<unsigned char> rgba(static_cast<size_t>(width * height * 4), 200);
        auto* image = new eng::Image();
        EXPECT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), width, height, true));
        const std::vector<unsigned char> png = image->encodePNG();
        image->release();
        // deflated runs twice, but the same input gives the same bytes and size, and both
        // temporaries live until encode has returned.
        return eng::Base64::encode(deflated(png).data(), deflated(png).size());
    }
    static std::vector<unsigned char> deflated(const std::vector<unsigned char>& bytes) {
        // compressBound gives the worst-case size for the buffer, and compress2 replaces it with
        // the real one. Without the resize the result would end in unused zero bytes.
        uLongf size = compressBound(bytes.size());
        std::vector<unsigned char> out(size);
        EXPECT_EQ(compress2(out.data(), &size, bytes.data(), bytes.size(), 9), Z_OK);
        out.resize(size);
        return out;
    }
    // The smallest list the tests build on. With 12 particles and a lifespan of 2 the derived
    // emission rate is 12 / 2 = 6.
    static ValueMap gravityList() {
        return {{"maxParticles", Value(12)}, {"emitterType", Value(0)}, {"particleLifespan", Value(2.0f)},
                {"speed", Value(30.0f)}, {"angle", Value(90.0f)}, {"blendFuncSource", Value(770)},
                {"blendFuncDestination", Value(1)}};
    }
};

TEST_F(ParticleLists, AnUnknownEmitterTypeFailsAfterTheSlotsAreMade) {
    ParticleSystemQuadExtend* system = ParticleSystemQuadExtend::create();
    ValueMap list = gravityList();
    // Only 0 and 1 are used as emitter types in these tests; 2 is refused, but the 12 slots have
    // already been allocated by then.
    list["emitterType"] = Value(2);
    EXPECT_FALSE(system->initWithDictionary(list));
    EXPECT_EQ(system->getAllocatedParticles(), 12);
    EXPECT_EQ(ParticleSystemQuadExtend::create(list), nullptr);
}

TEST_F(ParticleLists, FixedValuesComeFromTheListAndTheEmitterStaysInert) {
    ParticleSystemQuadExtend* system = ParticleSystemQuadExtend::create(gravityList());
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 12);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 6.0f);
    EXPECT_FLOAT_EQ(system->getSpeed(), 30.0f);
    EXPECT_EQ(system->getBlendFunc(), eng::BlendFunc::ADDITIVE);
    EXPECT_EQ(system->getYCoordFlipped(), 1);
    scene->addChild(system);
    frames(10);
    // The list sets the fixed values but supplies no particle record, so ten frames on the scene
    // emit nothing.
    EXPECT_EQ(system->getParticleCount(), 0) << "no record, no particles";
    ValueMap radius = gravityList();
    radius["emitterType"] = Value(1);
    // In radius mode the list's maxRadius becomes the start radius. yCoordFlipped is 1 when the
    // key is absent, as checked above, and otherwise takes the list's value.
    radius["maxRadius"] = Value(40);
    radius["yCoordFlipped"] = Value(-1);
    system = ParticleSystemQuadExtend::create(radius);
    EXPECT_EQ(system->getEmitterMode(), 1);
    EXPECT_FLOAT_EQ(system->getStartRadius(), 40.0f);
    EXPECT_EQ(system->getYCoordFlipped(), -1);
}

TEST_F(ParticleLists, AConfigurationNameReadsItsKeysAsTruncatedReals) {
    ValueMap list = gravityList();
    list["emitterType"] = Value(1);
    list["blendFuncSource"] = Value("7.7e2");
    list["maxRadius"] = Value("1.59e1");
    ParticleSystemQuadExtend* plain = ParticleSystemQuadExtend::create(list);
    // Without a configuration name the text is read as an integer and stops at the point, so
    // "7.7e2" gives 7 and "1.59e1" gives 1. With a name it is read as a real and then truncated:
    // 770, and 15.9 becomes 15.
    EXPECT_EQ(plain->getBlendFunc().src, 7u);
    EXPECT_FLOAT_EQ(plain->getStartRadius(), 1.0f);
    list["configName"] = Value("spark");
    ParticleSystemQuadExtend* named = ParticleSystemQuadExtend::create(list);
    EXPECT_EQ(named->getBlendFunc().src, 770u);
    EXPECT_FLOAT_EQ(named->getStartRadius(), 15.0f);
    EXPECT_EQ(named->getConfigName(), "spark");
}

TEST(ParticleListTexture, NamesFromAnotherFolderAreLookedForBesideTheList) {
    struct Row {
        const char *name, *directory, *expected;
    };
    // The directory replaces a folder in the name and is not put in front of it, so "A/f.png" in
    // "A/" is not doubled. An empty directory leaves the name alone, and an empty name stays empty
    // instead of turning into a bare folder.
    for (const Row& row : {Row{"A/f.png", "B/", "B/f.png"}, Row{"A/f.png", "A/", "A/f.png"},
                           Row{"A/f.png", "", "A/f.png"}, Row{"f.png", "B/", "B/f.png"}, Row{"f.png", "", "f.png"},
                           Row{"", "B/", ""}})
        EXPECT_EQ(ParticleSystemExtend::listTextureName(row.name, row.directory), row.expected)
            << row.name << " in " << row.directory;
}

TEST_F(ParticleLists, AnInlinePictureLandsInTheTextureCache) {
    ValueMap list = gravityList();
    list["textureFileName"] = Value("inline.png");
    list["textureImageData"] = Value(inlinePicture(4, 2));
    ParticleSystemQuadExtend* system = ParticleSystemQuadExtend::create();
    ASSERT_TRUE(system->initWithDictionary(list, "lists/"));
    ASSERT_NE(system->getTexture(), nullptr);
    // The cache key is the directory plus the listed name, so a later request for that path finds
    // the inline picture.
    EXPECT_EQ(system->getTexture(), eng::Director::getInstance()->getTextureCache()->getTextureForKey("lists/inline.png"));
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4);
    EXPECT_TRUE(eng::FileUtils::getInstance()->isPopupNotify()) << "the missing-file notice is on again";
    // The quote after the name matches a message that names the file in quotes; none may appear,
    // since the picture comes from the list and not from disk.
    EXPECT_FALSE(eng::Log::contains("lists/inline.png\""));
}

TEST_F(ParticleLists, ADamagedInlinePictureFails) {
    const std::string png = "not an image at all";
    const std::vector<unsigned char> plain(png.begin(), png.end());
    // Each string fails one step later than the one before: the first is not Base64, the second
    // decodes but is not deflated, and the third inflates to bytes that are not an image.
    for (const std::string& data : {std::string("@@not base64@@"), eng::Base64::encode(plain.data(), plain.size()),
                                    eng::Base64::encode(deflated(plain).data(), deflated(plain).size())}) {
        ValueMap list = gravityList();
        list["textureImageData"] = Value(data);
        ParticleSystemQuadExtend* system = ParticleSystemQuadExtend::create();
        EXPECT_FALSE(system->initWithDictionary(list)) << data;
    }
}

TEST_F(ParticleLists, FilesGiveEmittersAndTheFrameworksParticle) {
    const std::string path = eng::FileUtils::getInstance()->getWritablePath() + "spark.plist";
    ValueMap list = gravityList();
    list["textureImageData"] = Value(inlinePicture(2, 2));
    ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile(eng::PropertyList::write(list), path));
    // The same file must serve both loaders: the extended emitter here and, through qz::Particle,
    // the engine's own particle system. A path that does not exist gives null from either.
    EXPECT_NE(ParticleSystemExtend::create(path), nullptr);
    EXPECT_EQ(ParticleSystemExtend::create(path + ".none"), nullptr);
    eng::ParticleSystem* plain = qz::Particle::create(path);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getTotalParticles(), 12);
    EXPECT_EQ(qz::Particle::create("particle/none.plist"), nullptr);
}

}  // namespace
