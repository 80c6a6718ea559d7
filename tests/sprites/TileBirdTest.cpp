/*
 * Plays the colour bomb's requests on a sprite with a skeleton and on one without, and compares
 * animation, particle groups, sounds and the frame of each report. SetUp loads the two particle
 * groups and adds a board node to the scene. The make helper then registers the skeleton if asked
 * and adds the sprite to that board. Several tests loop over both forms, so state that outlives a
 * sprite, such as the recorded sounds and usingSpine, has to be cleared between passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Scene.h"
#include "sprites/TileSprite.h"
#include "tests/sprites/SpriteLooks.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/ParticleFixtures.h"
#include "zubCore/component/animation/Spine.h"

// The colour bomb: its release in two phases, the double release of two bombs, and what it does
// without its skeleton.

namespace {

using State = TileSprite::Animation::State;

// "ball_doublerelease" keys "boom" at 0.2 s (frame 12) and lasts 0.5 s.
std::string bombSkeleton(bool boom = true) {
    m3test::FixtureAnimation doubleRelease{"ball_doublerelease", 0.5f, {}};
    // With boom false the animation keeps its length but has no event, which leaves its end as the
    // moment to report.
    if (boom) doubleRelease.events.push_back({0.2f, "boom"});
    return m3test::skeletonSource("powergem", {{"ball_stand", 0.5f, {}},
                                               {"ball_show", 0.25f, {}},
                                               {"ball_release_part1", 0.25f, {}},
                                               {"ball_release_part2", 0.5f, {}},
                                               {"ball_release_part3", 0.25f, {}},
                                               doubleRelease});
}

class TileBirdLooks : public ::testing::Test {
protected:
    void SetUp() override {
        scene = m3test::startFreshScene();
        eng::AudioEngine::reset();
        ASSERT_TRUE(files.load(files.packed(looks::particleSource({"fiveremove", "double5xiao"}))));
        board = eng::Node::create();
        scene->addChild(board);
    }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // Plain first: the skeleton's folder stays on the search path for the rest of the test.
    TileSprite* make(bool skeleton) {
        // usingSpine is static and outlives the sprite of the previous pass, so it is emptied
        // before the next one is created.
        TileSprite::usingSpine.clear();
        if (skeleton) { EXPECT_TRUE(m3test::useSkeletons(bombSkeleton())); }
        TileSprite* sprite = TileSprite::create(Tile::Bird, 0);
        board->addChild(sprite, 18);
        // playing() dereferences the spine, so a sprite that came out in the wrong form is
        // reported here first.
        EXPECT_EQ(skeleton, sprite->getSpine() != nullptr);
        return sprite;
    }
    static std::string playing(const TileSprite* sprite) { return sprite->getSpine()->getCurrentAnimationName(); }

    eng::Scene* scene = nullptr;
    eng::Node* board = nullptr;
    fwtest::ParticleFiles files;
};

TEST_F(TileBirdLooks, ActiveRaisesTheBombAndShowsItsGroupWithOrWithoutSkeleton) {
    for (bool skeleton : {false, true}) {
        SCOPED_TRACE(skeleton ? "skeleton" : "plain");
        TileSprite* sprite = make(skeleton);
        looks::Calls calls;
        sprite->active(calls.request());
        // make added the sprite at 18. The raise to 42 is visible before a frame has run.
        EXPECT_EQ(42, sprite->getLocalZOrder());
        EXPECT_EQ(std::vector<std::string>{"fiveremove"}, looks::groupsUnder(sprite));
        // "ball_release_part1" takes 15 frames, so 20 frames end it and the second part is
        // playing.
        calls.run(20);
        EXPECT_EQ((std::vector<int>{0}), calls.values());
        EXPECT_TRUE(sprite->getAnimations().empty());
        // The release goes on looping; the bomb never stands again.
        if (skeleton) { EXPECT_EQ("ball_release_part2", playing(sprite)); }
    }
}

TEST_F(TileBirdLooks, BrokenEndsTheReleaseAndPlaysItsSound) {
    for (bool skeleton : {false, true}) {
        SCOPED_TRACE(skeleton ? "skeleton" : "plain");
        eng::AudioEngine::reset();
        TileSprite* sprite = make(skeleton);
        looks::Calls calls;
        sprite->active(calls.request());
        // Both requests are made in the same frame. Each still has to report once, which gives the
        // two zeros below.
        sprite->broken(calls.request());
        calls.run(40);
        EXPECT_EQ((std::vector<int>{0, 0}), calls.values());
        EXPECT_EQ(std::vector<std::string>{"sounds/battle_rainbowgems_die.mp3"}, looks::soundsPlayed());
        if (skeleton) { EXPECT_EQ("ball_release_part3", playing(sprite)); }
    }
}

TEST_F(TileBirdLooks, TheDoubleReleaseCallsBackOnceAtBoom) {
    TileSprite* sprite = make(true);
    looks::Calls calls;
    sprite->bomb(calls.request().setType(Tile::Bird));
    EXPECT_EQ("ball_doublerelease", playing(sprite));
    EXPECT_EQ(std::vector<std::string>{"double5xiao"}, looks::groupsUnder(sprite));
    EXPECT_EQ(std::vector<std::string>{"sounds/battle_double_five.mp3"}, looks::soundsPlayed());
    // The animation has 30 frames. Running 60 goes well past its end, so a second report from
    // there would show up beside the one at frame 12.
    calls.run(60);
    ASSERT_EQ((std::vector<int>{0}), calls.values());
    EXPECT_EQ(State::bomb, calls.seen[0].state);
    EXPECT_EQ(12, calls.seen[0].frame);
    EXPECT_TRUE(sprite->getAnimations().empty());
}

TEST_F(TileBirdLooks, TheDoubleReleaseWithoutBoomReportsAtItsEnd) {
    // make always registers the skeleton with "boom", so this test registers its own and creates
    // the sprite by hand.
    ASSERT_TRUE(m3test::useSkeletons(bombSkeleton(false)));
    TileSprite* sprite = TileSprite::create(Tile::Bird, 0);
    board->addChild(sprite, 18);
    looks::Calls calls;
    sprite->bomb(calls.request().setType(Tile::Bird));
    calls.run(60);
    ASSERT_EQ((std::vector<int>{0}), calls.values());
    // 0.5 s is 30 frames, the whole length of the double release.
    EXPECT_EQ(30, calls.seen[0].frame);
}

TEST_F(TileBirdLooks, TheDoubleReleaseWithoutSkeletonReportsOnceAndCompletes) {
    TileSprite* sprite = make(false);
    looks::Calls calls;
    sprite->bomb(calls.request().setType(Tile::Bird));
    sprite->broken(calls.request());
    // No frame has run, yet there is one value: the bomb reported inside its call, while the
    // broken request still waits for its turn.
    EXPECT_EQ((std::vector<int>{0}), calls.values());
    calls.run(40);
    // The bomb request's pop calls nothing more; the broken request behind it completes.
    ASSERT_EQ(2u, calls.seen.size());
    EXPECT_EQ(State::broken, calls.seen[1].state);
    EXPECT_TRUE(sprite->getAnimations().empty());
}

TEST_F(TileBirdLooks, ABombOfAnotherTypePlaysNothing) {
    TileSprite* sprite = make(true);
    looks::Calls calls;
    // The type names the partner of the double release. 54 is not Tile::Bird, so the stand keeps
    // playing.
    sprite->bomb(calls.request().setType(54));
    EXPECT_EQ("ball_stand", playing(sprite));
    EXPECT_TRUE(looks::groupsUnder(sprite).empty());
    EXPECT_TRUE(looks::soundsPlayed().empty());
    calls.run(20);
    // Nothing drawn, but it does not hold the queue.
    EXPECT_EQ((std::vector<int>{0}), calls.values());
}

TEST_F(TileBirdLooks, AShowCutShortByActiveReportsOnceAndReleasesAtOnce) {
    for (bool skeleton : {false, true}) {
        SCOPED_TRACE(skeleton ? "skeleton" : "plain");
        TileSprite* sprite = make(skeleton);
        looks::Calls calls;
        sprite->show(calls.request());
        if (skeleton) { EXPECT_EQ("ball_show", playing(sprite)); }
        // "ball_show" needs 15 frames, so after 2 it is still under way when active arrives.
        calls.run(2);
        sprite->active(calls.request());
        // The cut show reports within the active call, without a frame in between.
        ASSERT_EQ(1u, calls.seen.size());
        EXPECT_EQ(State::show, calls.seen[0].state);
        EXPECT_EQ(42, sprite->getLocalZOrder());
        if (skeleton) { EXPECT_EQ("ball_release_part1", playing(sprite)); }
        calls.run(30);
        // The 30 frames also pass the point where the show would have ended by itself. A late
        // report from it would make a third value.
        EXPECT_EQ((std::vector<int>{0, 0}), calls.values());
    }
}

TEST_F(TileBirdLooks, AShowStandsAgainAfterwards) {
    TileSprite* sprite = make(true);
    looks::Calls calls;
    sprite->show(calls.request());
    // 20 frames cover the 15 of the show and leave some for the return to the stand.
    calls.run(20);
    EXPECT_EQ((std::vector<int>{0}), calls.values());
    EXPECT_EQ("ball_stand", playing(sprite));
}

}  // namespace
