#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Scene.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/ParticleFixtures.h"

namespace {

// Three groups of one emitter each: one that plays once and leaves, one that loops, one that
// plays once but stays on its layer (so its group never ends).
const char* const EFFECTS = R"({"version": 106,
  "groups": [
    {"name": "once", "x": 0, "y": 0, "zOrder": 0, "layers": [
      {"name": "main", "x": 0, "y": 0, "zOrder": 0, "emitters": [{"name": "core", "x": 0, "y": 0, "zOrder": 0}]}]},
    {"name": "forever", "x": 0, "y": 0, "zOrder": 0, "layers": [
      {"name": "main", "x": 0, "y": 0, "zOrder": 0, "emitters": [{"name": "core", "x": 0, "y": 0, "zOrder": 0}]}]},
    {"name": "stays", "x": 0, "y": 0, "zOrder": 0, "layers": [
      {"name": "main", "x": 0, "y": 0, "zOrder": 0, "emitters": [{"name": "core", "x": 0, "y": 0, "zOrder": 0}]}]}],
  "emitters": [
    {"name": "core", "namePath": "once\\main\\core", "loop": false, "autoRemoveOnFinish": true,
     "duration": 1.0, "totalParticles": 1},
    {"name": "core", "namePath": "forever\\main\\core", "loop": true, "autoRemoveOnFinish": true,
     "duration": 1.0, "totalParticles": 1},
    {"name": "core", "namePath": "stays\\main\\core", "loop": false, "autoRemoveOnFinish": false,
     "duration": 1.0, "totalParticles": 1}]})";

struct EffectCase {
    const char* name;
    const char* group;
    bool waitsForItsEnd;
};

const EffectCase EFFECT_CASES[] = {
    {"AGroupThatLeavesCallsBackAtItsEnd", "once", true},
    {"ALoopingGroupCallsBackAfterTheShortWait", "forever", false},
    {"AGroupThatStaysCallsBackAfterTheShortWait", "stays", false},
};

class TileSpriteParticleEffect : public ::testing::TestWithParam<EffectCase> {
protected:
    void SetUp() override {
        scene = m3test::startFreshScene();
        ASSERT_TRUE(files.load(files.packed(EFFECTS)));
    }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
    eng::Scene* scene = nullptr;
    fwtest::ParticleFiles files;
};

TEST_P(TileSpriteParticleEffect, CallsItsContinuationOnce) {
    TileSprite* piece = TileSprite::create(2);
    ASSERT_NE(nullptr, piece);
    scene->addChild(piece);
    int calls = 0;
    ASSERT_NE(nullptr, piece->addParticleEffect(GetParam().group, scene, 19, [&calls] { ++calls; }, true));
    // The short wait is 0.1 s: seven frames pass it.
    m3test::BoardStage::frames(7);
    EXPECT_EQ(GetParam().waitsForItsEnd ? 0 : 1, calls);
    // The emitter plays for a second; give its particle time to go as well.
    m3test::BoardStage::frames(600);
    EXPECT_EQ(1, calls);
}

INSTANTIATE_TEST_SUITE_P(Cases, TileSpriteParticleEffect, ::testing::ValuesIn(EFFECT_CASES),
                         [](const ::testing::TestParamInfo<EffectCase>& info) { return info.param.name; });

}  // namespace
