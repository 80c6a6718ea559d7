/*
 * Checks the blockers that lose a grade when hit, the fence, the snow block and the locker, and
 * how edge pieces sit on the sides of a cell. A table drives the break request with and without a
 * skeleton, comparing the kind, the animation played, the moment of the callback and the look that
 * remains. Further tests cover pieces with nothing left to break, plain images, and the placing
 * and turning of each side. Frames and skeletons must be registered before the sprite is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/images/Texture2D.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "skeleton/TrackEntry.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"
#include "tests/sprites/SpriteLooks.h"
#include "tests/support/SkeletonFixture.h"
#include "zubCore/component/animation/Spine.h"

namespace {

using m3test::BoardStage;
using spritetest::addFrame;
using spritetest::currentAnimation;
using spritetest::looping;
using spritetest::plain;

// The fence skeleton with the left side's own skin, drawn already turned.
const char* const FENCE_WITH_SKIN = R"({"skeletons": {"movabledivide": {
  "regions": {"body": {"size": [60, 10], "color": "ff3c8cff"}},
  "skeleton": {
    "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
    "slots": [{"name": "yuansu", "bone": "body", "attachment": "body"}],
    "skins": [{"name": "default", "attachments": {"yuansu": {"body": {"width": 60, "height": 10}}}},
              {"name": "item_03", "attachments": {"yuansu": {"body": {"width": 10, "height": 60}}}}],
    "animations": {"stand_02": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.25, "angle": 1}]}}}}
  }}}})";

class EdgeBlockerSprites : public ::testing::Test {
protected:
    void SetUp() override { scene = m3test::startFreshScene(); }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // Sprites enter the scene at z order 10, the base against which the snow test measures its
    // rise to 11. A null from create is passed on for the caller to check.
    TileSprite* make(TileConst kind) {
        TileSprite* sprite = TileSprite::create(kind);
        if (sprite) scene->addChild(sprite, 10);
        return sprite;
    }
    TileSprite::Animation counted() {
        return TileSprite::Animation().setCallback([this] { ++completions; });
    }

    eng::Scene* scene = nullptr;
    int completions = 0;
};

// ---- a broken request on each grade class ----

struct BreakCase {
    const char* name;
    TileConst kind;
    const char* skeleton;                       // empty: none
    std::vector<std::string> animations;        // of the skeleton
    const char* played;                         // right after the request; empty: none
    TileConst kindAfter;
    const char* stand;                          // looped afterwards; empty: none
    int framesToCallBack;                       // the request's callbacks have run after this many
    int callBackBefore;                         // ... and not after this many (0: at once)
};

// Breaking lowers the kind by one, as in 170 to 169, while the locker stays 7. A break of 0.25 s
// is 15 frames, so checks at 10 and 20 stand on both sides of its end; the snow's drop at frame 6
// lies between 5 and 9.
const BreakCase BREAK_CASES[] = {
    {"FenceFirstGradeWithSkeleton", 170, "movabledivide", {"dead_01", "stand_01"}, "dead_01", 169, "", 20, 10},
    {"FenceSecondGradeWithSkeleton", 181, "movabledivide", {"dead_02", "stand_01", "stand_02"}, "dead_02", 180,
     "stand_01", 20, 10},
    {"FenceWithoutSkeleton", 172, "", {}, "", 171, "", 0, 0},
    // The snow block calls back at its "drop" event (0.1 s into the 0.25 s break).
    {"SnowCallsBackAtTheDrop", 20, "block", {"lv03_dead", "lv03_stand", "lv02_stand"}, "lv03_dead", 19,
     "lv02_stand", 9, 5},
    {"SnowWithoutSkeletonCallsBackAndGoesOn", 20, "", {}, "", 19, "", 0, 0},
    {"LockerWithSkeleton", 7, "chain", {"dead_01", "stand_01"}, "dead_01", 7, "stand_01", 20, 10},
    {"LockerWithoutSkeleton", 7, "", {}, "", 7, "", 0, 0},
};

// Taking the parameter through the interface keeps the base fixture free of it, so the plain tests
// can use the same helpers.
class EdgeBlockerBreak : public EdgeBlockerSprites, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(EdgeBlockerBreak, PlaysTheGradeAndCallsBack) {
    const BreakCase& c = GetParam();
    if (*c.skeleton) {
        std::vector<m3test::FixtureAnimation> animations;
        for (const std::string& name : c.animations) {
            m3test::FixtureAnimation a{name, 0.25f, {}};
            // Only the snow name lv03_dead contains "_dead". The fence and chain names begin with
            // "dead" and get no event, so those sprites must report at the end of the look.
            if (name.find("_dead") != std::string::npos) a.events = {{0.1f, "drop"}};
            animations.push_back(a);
        }
        ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(c.skeleton, animations)));
    }
    TileSprite* sprite = make(c.kind);
    ASSERT_NE(nullptr, sprite);
    ASSERT_EQ(*c.skeleton != 0, sprite->getSpine() != nullptr);
    sprite->broken(counted());
    // The kind is already lowered before a single frame has run.
    EXPECT_EQ(c.kindAfter, sprite->getKind());
    EXPECT_EQ(c.played, currentAnimation(sprite));
    if (c.callBackBefore > 0) {
        BoardStage::frames(c.callBackBefore);
        EXPECT_EQ(0, completions);
        EXPECT_EQ(c.played, currentAnimation(sprite));
    }
    // Steps the remainder, so the total since the request is framesToCallBack. Rows with 0 run no
    // frames, and the callback must have come within the call.
    BoardStage::frames(c.framesToCallBack - c.callBackBefore);
    EXPECT_EQ(1, completions);
    // Half a second more lets the break finish, shows that the callback does not come twice, and
    // gives the standing loop time to take over.
    BoardStage::frames(30);
    EXPECT_EQ(1, completions);
    if (*c.stand) {
        EXPECT_EQ(c.stand, currentAnimation(sprite));
        EXPECT_TRUE(looping(sprite));
    } else {
        EXPECT_FALSE(looping(sprite));
    }
    EXPECT_TRUE(sprite->getAnimations().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeBlockerBreak, ::testing::ValuesIn(BREAK_CASES),
                         [](const ::testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

// The first hit brings 170 down to 169 and reports at once. The second finds nothing to break: the
// kind stays, but the callback waits about 12 frames, so it is absent at 11 and there by 14.
TEST_F(EdgeBlockerSprites, ABrokenOutFenceWaitsAShortWhileAndPasses) {
    TileSprite* fence = make(170);
    fence->broken(counted());
    ASSERT_EQ(1, completions);
    fence->broken(counted());
    EXPECT_EQ(169, fence->getKind());
    BoardStage::frames(11);
    EXPECT_EQ(1, completions);
    BoardStage::frames(3);
    EXPECT_EQ(2, completions);
}

// Kind 171 breaks to 170 and must borrow that picture. The next break leads to 169, where the
// image is hidden rather than swapped. Textures are compared because they tell which frame is
// shown.
TEST_F(EdgeBlockerSprites, AFenceWithoutSkeletonShowsTheNextGradeThenHides) {
    addFrame("bubbles/171.png");
    addFrame("bubbles/170.png");
    TileSprite* fence = make(171);
    ASSERT_NE(nullptr, fence->getImage());
    eng::SpriteFrame* top = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("bubbles/170.png");
    fence->broken();
    EXPECT_EQ(top->getTexture(), fence->getImage()->getSpriteFrame()->getTexture());
    EXPECT_TRUE(fence->getImage()->isVisible());
    fence->broken();
    EXPECT_FALSE(fence->getImage()->isVisible());
}

// Breaking 18 lifts the sprite from z order 10 to 11. A further hit must not lift it again, so
// both numbers are checked twice.
TEST_F(EdgeBlockerSprites, TheLastSnowGradeRisesOverItsNeighbours) {
    TileSprite* snow = make(18);
    snow->broken();
    EXPECT_EQ(11, snow->getLocalZOrder());
    EXPECT_EQ(17, snow->getKind());
    // Nothing left to break: the kind stays.
    snow->broken();
    EXPECT_EQ(17, snow->getKind());
    EXPECT_EQ(11, snow->getLocalZOrder());
}

// There is nothing to play, so the callback runs inside the call and holds up no queue.
TEST_F(EdgeBlockerSprites, LockerWithoutSkeletonPassesShowOnAtOnce) {
    TileSprite* locker = make(7);
    locker->show(counted());
    EXPECT_EQ(1, completions);
}

// ---- edge placement ----

struct PlaceCase {
    TileConst kind;
    // Measured inside a cell of 70 by 70 with y pointing up: (35, 70) is the middle of the top
    // side and (0, 35) the middle of the left one. The rotation is in degrees.
    float x, y, rotation;
};

class EdgePlace : public EdgeBlockerSprites, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(EdgePlace, SitsOnItsSideTurnedToIt) {
    const PlaceCase& c = GetParam();
    const std::string frame = "bubbles/" + std::to_string(c.kind) + ".png";
    addFrame(frame);
    TileSprite* sprite = make(c.kind);
    ASSERT_NE(nullptr, sprite->getImage());
    EXPECT_FLOAT_EQ(c.x, sprite->getImage()->getPosition().x);
    EXPECT_FLOAT_EQ(c.y, sprite->getImage()->getPosition().y);
    EXPECT_FLOAT_EQ(c.rotation, sprite->getImage()->getRotation());
}

// Fence kinds in the 170s sit on top, the 180s at the bottom, the 190s on the left and from 200 on
// the right. Kinds 25 to 28 follow the same order of sides.
INSTANTIATE_TEST_SUITE_P(Sides, EdgePlace,
                         ::testing::Values(PlaceCase{170, 35, 70, 0}, PlaceCase{182, 35, 0, 180},
                                           PlaceCase{190, 0, 35, 270}, PlaceCase{201, 70, 35, 90},
                                           PlaceCase{25, 35, 70, 0}, PlaceCase{26, 35, 0, 180},
                                           PlaceCase{27, 0, 35, 270}, PlaceCase{28, 70, 35, 90}));

// Kind 191 belongs to the left side. This skeleton has only the default skin, so the sprite has to
// turn it by 270 degrees itself, as it does with an image.
TEST_F(EdgeBlockerSprites, AFenceSkeletonWithoutTheSidesSkinIsTurned) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("movabledivide", plain({"stand_02"}))));
    TileSprite* turned = make(191);
    ASSERT_NE(nullptr, turned->getSpine());
    EXPECT_FLOAT_EQ(270.0f, turned->getSpine()->getRotation());
    EXPECT_EQ(eng::Vec2(0, 35), turned->getSpine()->getPosition());
    EXPECT_EQ("stand_02", currentAnimation(turned));
}

// The skin item_03 is drawn upright already, 10 wide and 60 high, so turning it as well would lay
// it flat. Only the position stays the same as without the skin.
TEST_F(EdgeBlockerSprites, AFenceSkeletonWithTheSidesSkinIsPlacedUnturned) {
    ASSERT_TRUE(m3test::useSkeletons(FENCE_WITH_SKIN));
    TileSprite* skinned = make(191);
    ASSERT_NE(nullptr, skinned->getSpine());
    EXPECT_FLOAT_EQ(0.0f, skinned->getSpine()->getRotation());
    EXPECT_EQ(eng::Vec2(0, 35), skinned->getSpine()->getPosition());
}

}  // namespace
