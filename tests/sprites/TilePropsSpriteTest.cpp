/*
 * Checks the sprites shown when a booster is used, suggested or aimed. A test registers a skeleton
 * or particle groups, puts the sprite on a drawn board, sends it a request and runs frames. The
 * shared recorder keeps the value and the frame of each callback, so a test can tell both how
 * often a request reported and when. Frames run at 60 to the second: an event at 0.2 s is expected
 * at frame 12 and the end of a 0.5 s animation at frame 30.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/Tools.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "os/Random.h"
#include "sprites/TilePropsItemSwap.h"
#include "sprites/TilePropsItemWrap.h"
#include "sprites/TilePropsTip.h"
#include "sprites/TileSprite.h"
#include "tests/sprites/SpriteLooks.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/ParticleFixtures.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

// The booster sprites: the use of a booster on a cell, its hints and the aim marker.

namespace {

using State = TileSprite::Animation::State;

// Base of the fixtures here: a drawn board, a recorder for callbacks and a loader for particle
// files, all made anew for each test.
class TilePropsSprite : public looks::DrawnBoard {
protected:
    // Hides the function of the same name in the base, so the call has to be qualified.
    TileSprite* onBoard(TileConst kind) { return DrawnBoard::onBoard(kind, 38); }

    looks::Calls calls;
    fwtest::ParticleFiles files;
};

// One column right is 1, one left 2, one row down 3 and one up 4. Cells that are not direct
// neighbours in a line, such as a diagonal one or the cell itself, fall to 5.
TEST(TilePropsSwapDirection, NumbersTheSwapsDirection) {
    struct Case {
        IntCoord to;
        int direction;
    };
    // Cells are row first; from row 2, column 2.
    const Case cases[] = {{{2, 3, 0}, 1}, {{2, 1, 0}, 2}, {{3, 2, 0}, 3}, {{1, 2, 0}, 4}, {{3, 3, 0}, 5}, {{2, 2, 0}, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(c.direction, TilePropsItemSwap::directionOf({2, 2, 0}, c.to)) << c.to.row << "," << c.to.column;
}

TEST_F(TilePropsSprite, TheSwapRunsItsCallbacksWhenThePiecesStartToMove) {
    ASSERT_TRUE(m3test::useSkeletons(
        m3test::skeletonSource("item_teach", {{"item_04_use_01", 0.5f, {{0.2f, "movestart"}}}})));
    TileSprite* swap = onBoard(10022);
    ASSERT_NE(nullptr, swap->getSpine());
    // The target is one column to the right, which is direction 1, and the animation that plays is
    // the one ending in 01.
    swap->show(calls.request().setCoord(std::vector<IntCoord>{{0, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ("item_04_use_01", swap->getSpine()->getCurrentAnimationName());
    calls.run(60);
    // Once, at the event; the pop after the animation calls nothing more.
    ASSERT_EQ((std::vector<int>{0}), calls.values());
    EXPECT_EQ(12, calls.seen[0].frame);
    EXPECT_TRUE(swap->getAnimations().empty());
}

// The target lies one row down, direction 3, but the skeleton has only the animation for direction
// 1. The callback must then come from within show, as no frame is run before the check; otherwise
// the game would wait for an event that never arrives.
TEST_F(TilePropsSprite, ASwapTheSkeletonLacksCompletesAtOnce) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("item_teach", {{"item_04_use_01", 0.5f, {}}})));
    TileSprite* swap = onBoard(10022);
    swap->show(calls.request().setCoord(std::vector<IntCoord>{{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ((std::vector<int>{0}), calls.values());
}

// One booster and what its use should do. A null skeleton means that none is registered, a null
// hit that the animation has no event, and a null sound that none may be played. The call frame
// counts from the request: 12 for a hit at 0.2 s, 30 for an animation that runs to its end.
struct UseCase {
    const char* name;
    TileConst kind;
    const char* skeleton;
    const char* animation;
    const char* hit;  // keyed at 0.2 s when given
    const char* sound;
    int callFrame;
};

// The use animation lasts 0.5 s (30 frames) from the sprite's making.
const UseCase USE_CASES[] = {
    {"TheHammerTakesEffectAtItsHit", 10018, "skill", "skill_01", "finished_01", "sounds/item_1_use.mp3", 12},
    {"TheHammerWithoutItsHitAtTheEnd", 10018, "skill", "skill_01", nullptr, "sounds/item_1_use.mp3", 30},
    {"TheRandomWrapsWithoutItsHitAtTheEnd", 10027, "skill", "skill_04", nullptr, nullptr, 30},
    {"TheCrossAtTheEnd", 10019, "item_teach", "item_02_use", nullptr, "sounds/battle_cannon.mp3", 30},
    {"WithoutSkeletonAfterTheShortWait", 10020, nullptr, nullptr, nullptr, nullptr, 12},
};

// The fixture already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class TilePropsUse : public TilePropsSprite, public ::testing::WithParamInterface<UseCase> {};

TEST_P(TilePropsUse, AShowRunsItsCallbacksOnce) {
    const UseCase& c = GetParam();
    if (c.skeleton) {
        // The skeleton is registered before the sprite is made, since the sprite picks it up at
        // its making.
        m3test::FixtureAnimation use{c.animation, 0.5f, {}};
        if (c.hit) use.events.push_back({0.2f, c.hit});
        ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(c.skeleton, {use})));
    }
    TileSprite* sprite = onBoard(c.kind);
    ASSERT_EQ(c.skeleton != nullptr, sprite->getSpine() != nullptr);
    // The animation already runs before show is called, so show only has to add the sound and the
    // callback.
    if (c.skeleton) { EXPECT_EQ(c.animation, sprite->getSpine()->getCurrentAnimationName()); }
    sprite->show(calls.request().setCleanup(true));
    EXPECT_EQ(c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{}, looks::soundsPlayed());
    // Sixty frames are twice the length of the animation, so a callback at the hit followed by
    // another at the end would show up as a second value.
    calls.run(60);
    ASSERT_EQ((std::vector<int>{0}), calls.values());
    EXPECT_EQ(c.callFrame, calls.seen[0].frame);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, TilePropsUse, ::testing::ValuesIn(USE_CASES),
                         [](const ::testing::TestParamInfo<UseCase>& info) { return info.param.name; });

// Drawn play must draw what undrawn play draws: the shake takes the looks' generator.
TEST_F(TilePropsSprite, TheCrossShakesTheRunningSceneFromTheLooksGenerator) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("item_teach", {{"item_02_use", 0.5f, {}}})));
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    TileSprite* cross = onBoard(10019);
    // Seeding, drawing one number and seeding again leaves the generator just before a known
    // number. If anything draws from it during the shake, the last check gets a different number.
    sys::srand(21);
    const int rulesNext = sys::rand();
    sys::srand(21);
    // A copy of the whole generator; comparing it later shows whether any number was drawn from
    // the looks' generator.
    const std::mt19937 looksBefore = TileSprite::looksRandom();
    cross->show(calls.request().setCleanup(true));
    int shaken = 0;
    for (int frame = 0; frame < 60; ++frame) {
        calls.run(1);
        // The comparison adds one for each frame in which the scene is away from its place.
        shaken += scene->getPosition() != eng::Vec2::ZERO;
    }
    EXPECT_GT(shaken, 10);
    // The shake must put the scene back exactly and leave no scheduled call behind.
    EXPECT_EQ(scene->getPosition(), eng::Vec2::ZERO);
    EXPECT_FALSE(scene->isScheduled(Tools::SHAKE_KEY));
    EXPECT_NE(TileSprite::looksRandom(), looksBefore);
    EXPECT_EQ(sys::rand(), rulesNext) << "the rules' generator was drawn";
}

TEST(TilePropsWrapSide, BlastsFromTheSideAwayFromTheCell) {
    EXPECT_EQ(1, TilePropsItemWrap::sideOf(100.0f, 360.0f));
    EXPECT_EQ(2, TilePropsItemWrap::sideOf(500.0f, 360.0f));
    // At equal positions both sides are allowed. The result is kept so that both comparisons look
    // at the same call.
    const int either = TilePropsItemWrap::sideOf(360.0f, 360.0f);
    EXPECT_TRUE(either == 1 || either == 2);
}

// Three looks follow each other: "item_3" from the making, "item_3_show" on the request, and
// "item_3_stand" once the show is over. The show takes 0.25 s, 15 frames, so 20 frames are enough
// to see the last one.
TEST_F(TilePropsSprite, ATipStandsFirstThenAfterItsShow) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "item_use_tips", {{"item_3", 0.5f, {}}, {"item_3_show", 0.25f, {}}, {"item_3_stand", 0.5f, {}}})));
    TileSprite* tip = onBoard(10033);
    EXPECT_EQ("item_3", tip->getSpine()->getCurrentAnimationName());
    tip->show(calls.request().setLogic(stage->logic).setCoord(IntCoord{0, 0, 0}));
    EXPECT_EQ("item_3_show", tip->getSpine()->getCurrentAnimationName());
    calls.run(20);
    EXPECT_EQ((std::vector<int>{0}), calls.values());
    EXPECT_EQ("item_3_stand", tip->getSpine()->getCurrentAnimationName());
}

TEST_F(TilePropsSprite, ATipOnAnOrdinaryOrAnOffBoardCellGetsTheOrdinaryParticle) {
    ASSERT_TRUE(files.load(files.packed(looks::particleSource({"tips_item3", "tips_item3_2x"}))));
    // One ordinary cell, one beyond the far edge and one with a negative row. The cells off the
    // board have to end up with the plain group and not with "tips_item3_2x".
    for (IntCoord c : {IntCoord{0, 1, 0}, IntCoord{9, 9, 0}, IntCoord{-1, 0, 0}}) {
        TileSprite* tip = onBoard(10031);
        tip->show(calls.request().setLogic(stage->logic).setCoord(c));
        EXPECT_EQ(std::vector<std::string>{"tips_item3"}, looks::groupsUnder(stage->view->getContainer()));
        ASSERT_NE(nullptr, tip->getStandParticle());
        // The next round again expects exactly one group under the container, so this one has to
        // go. The tip is removed last because it is what leads to the particle.
        tip->getStandParticle()->removeFromParent();
        tip->removeFromParent();
    }
}

}  // namespace

namespace {

// One request state of the ball and the looks during and after it. Flying is the exception, since
// its look stays when the request is done; the other states end in "002_stand".
struct PowerfulCase {
    const char* name;
    int state;
    const char* playing;  // with the skeleton, while the request plays
    const char* after;    // once it is done
    int doneFrame;
};

// "003_use" and "001_tips" last 0.25 s (15 frames); the others wait 0.2 s.
const PowerfulCase POWERFUL_CASES[] = {
    {"ShowWaits", State::show, "002_stand", "002_stand", 12},
    {"BrokenIsUsed", State::broken, "003_use", "002_stand", 15},
    {"ActiveSuggests", State::active, "001_tips", "002_stand", 15},
    {"FlyKeepsItsFlyingLook", State::fly, "004_fly", "004_fly", 12},
};

class TilePropsPowerful : public TilePropsSprite, public ::testing::WithParamInterface<PowerfulCase> {};

TEST_P(TilePropsPowerful, PlaysItsStateAndStandsAfterwards) {
    const PowerfulCase& c = GetParam();
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(
        "allpowerfulball",
        {{"002_stand", 0.5f, {}}, {"003_use", 0.25f, {}}, {"001_tips", 0.25f, {}}, {"004_fly", 0.5f, {}}})));
    TileSprite* ball = onBoard(10037);
    ASSERT_NE(nullptr, ball->getSpine());
    ball->addAnimation(c.state, calls.request());
    // Checked before any frame runs, so the look must change within the request itself.
    EXPECT_EQ(c.playing, ball->getSpine()->getCurrentAnimationName());
    // Forty frames go well past the latest callback at frame 15, which leaves room to notice a
    // second one.
    calls.run(40);
    ASSERT_EQ((std::vector<int>{0}), calls.values());
    EXPECT_EQ(c.doneFrame, calls.seen[0].frame);
    EXPECT_EQ(c.after, ball->getSpine()->getCurrentAnimationName());
}

INSTANTIATE_TEST_SUITE_P(Cases, TilePropsPowerful, ::testing::ValuesIn(POWERFUL_CASES),
                         [](const ::testing::TestParamInfo<PowerfulCase>& info) { return info.param.name; });

}  // namespace
