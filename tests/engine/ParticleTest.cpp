/*
 * Checks particle systems, the batch node that draws them and the quad atlas beneath it. Systems
 * are made from property lists, either written to disk and loaded by path or passed in as a map,
 * and are then run frame by frame on the scene. The batch test fills the atlas by hand, so it can
 * say exactly which pixels are drawn.
 */
#include <gtest/gtest.h>

#include <string>

#include "Pictures.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/TextureAtlas.h"
#include "tests/engine/StageTest.h"

namespace {

using eng::ParticleBatchNode;
using eng::ParticleSystem;
using eng::Value;
using eng::ValueMap;

class ParticleTest : public m3test::StageTest {
protected:
    void TearDown() override {
        StageTest::TearDown();
        eng::Log::clear();
    }
    // Returns the full path, ready to be loaded. The write is checked with EXPECT because a fatal
    // assertion cannot be used in a function that returns a value.
    std::string writeList(const std::string& name, const std::string& text) {
        std::string path = eng::FileUtils::getInstance()->getWritablePath() + name;
        EXPECT_TRUE(eng::FileUtils::getInstance()->writeStringToFile(text, path));
        return path;
    }
};

TEST_F(ParticleTest, AMissingOrInvalidListGivesNull) {
    EXPECT_EQ(ParticleSystem::create("particle/none.plist"), nullptr);
    EXPECT_TRUE(eng::Log::contains("particle/none.plist"));
    // This is well-formed, but its top value is an array where a system needs a dictionary; the
    // next text is not XML at all.
    EXPECT_EQ(ParticleSystem::create(writeList("bad.plist", "<plist><array/></plist>")), nullptr);
    EXPECT_EQ(ParticleSystem::create(writeList("junk.plist", "not xml at all")), nullptr);
}

TEST_F(ParticleTest, KeepsItsListAndPositionType) {
    ValueMap list{{"duration", Value(2.0f)}, {"positionType", Value(1)}, {"maxParticles", Value(12)}};
    // The list goes through the writer, a file and the reader, so the values have to survive the
    // whole way. Position type 1 is RELATIVE.
    ParticleSystem* system = ParticleSystem::create(writeList("ok.plist", eng::PropertyList::write(list)));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getPositionType(), ParticleSystem::PositionType::RELATIVE);
    EXPECT_FLOAT_EQ(system->getDuration(), 2.0f);
    EXPECT_EQ(system->getTotalParticles(), 12);
    EXPECT_EQ(system->getValueMap().at("maxParticles").asInt(), 12);
}

TEST_F(ParticleTest, AutoRemoveLeavesTheParentOnTheFrameItFinishes) {
    ParticleSystem* system = ParticleSystem::createWithDictionary({{"duration", Value(0.5f)}});
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    frames(29);
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParent(), scene);
    // Frame 30 completes the half second. The scene may have held the last reference, so only the
    // scene is asked afterwards and the system is not touched.
    frames(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, ForeverStaysAndStopAndResetSwitchIt) {
    // A duration of -1 never runs out; 600 frames are ten seconds.
    ParticleSystem* system = ParticleSystem::createWithDictionary({{"duration", Value(-1)}});
    scene->addChild(system);
    frames(600);
    EXPECT_TRUE(system->isActive());
    system->stop();
    EXPECT_FALSE(system->isActive());
    frames(1);
    EXPECT_EQ(system->getParent(), scene);  // auto-remove is off
    system->start();
    EXPECT_TRUE(system->isActive());
}

// A white unit square with its lower left corner at (x, y). The texture's v runs downwards, so the
// bottom corners have 1 and the top ones 0.
eng::V3F_C4B_T2F_Quad square(float x, float y) {
    eng::V3F_C4B_T2F_Quad q;
    const eng::Color4B white(255, 255, 255, 255);
    q.bl = {eng::Vec3(x, y, 0), white, {0, 1}};
    q.br = {eng::Vec3(x + 1, y, 0), white, {1, 1}};
    q.tl = {eng::Vec3(x, y + 1, 0), white, {0, 0}};
    q.tr = {eng::Vec3(x + 1, y + 1, 0), white, {1, 0}};
    return q;
}

TEST_F(ParticleTest, ABatchDrawsItsAtlasButNotADisabledQuad) {
    ParticleBatchNode* batch =
        ParticleBatchNode::createWithTexture(m3test::solidTexture(1, 1, eng::Color4B(255, 255, 255, 255)), 2);
    ParticleSystem* system = ParticleSystem::createWithDictionary({{"maxParticles", Value(3)}});
    // The batch was made for 2 quads and the system needs 3, so inserting it enlarges the atlas.
    batch->insertChild(system, 0);
    EXPECT_EQ(system->getBatchNode(), batch);
    eng::TextureAtlas* atlas = batch->getTextureAtlas();
    ASSERT_EQ(atlas->getCapacity(), 3u);  // grown to hold the system
    // Each quad covers one pixel, at x = 0, 1 and 2, so disabling the middle one leaves a gap in
    // the picture.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(atlas->updateQuad(square(float(i), 0), size_t(i)));
    EXPECT_EQ(atlas->getQuads(2)->bl.vertices.x, 2.0f);
    EXPECT_EQ(atlas->getQuads(3), nullptr);
    batch->disableParticle(1);
    scene->addChild(batch);
    EXPECT_EQ(m3test::coverage(*m3test::picture(scene, 3, 1)), "#.#\n");
}

TEST(TextureAtlas, InsertsRemovesAndResizes) {
    eng::TextureAtlas* atlas = eng::TextureAtlas::create(nullptr, 3);
    EXPECT_TRUE(atlas->insertQuad(square(0, 0), 0));
    // Inserting at 0 moves the first square to index 1, and removing index 0 below brings it back.
    // Index 5 is refused and leaves the count at 2.
    EXPECT_TRUE(atlas->insertQuad(square(1, 0), 0));
    EXPECT_FALSE(atlas->insertQuad(square(2, 0), 5));
    EXPECT_EQ(atlas->getTotalQuads(), 2u);
    EXPECT_EQ(atlas->getQuads(0)->bl.vertices.x, 1.0f);
    atlas->removeQuadAtIndex(0);
    EXPECT_EQ(atlas->getQuads(0)->bl.vertices.x, 0.0f);
    // Three quads from index 1 would end at 4, past the capacity of 3, so the call is refused.
    EXPECT_FALSE(atlas->fillWithEmptyQuadsFromIndex(1, 3));
    // Shrinking to nothing drops the remaining quad, and no index can be updated after that.
    atlas->resizeCapacity(0);
    EXPECT_EQ(atlas->getTotalQuads(), 0u);
    EXPECT_FALSE(atlas->updateQuad(square(0, 0), 0));
    eng::Director::getInstance()->reset();
}

}  // namespace
