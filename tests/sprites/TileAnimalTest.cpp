/*
 * Runs ordinary and extra-moves sprites against a fixture skeleton, counting frames, and checks
 * what they play, which skin they wear and when their requests report. SetUp makes a new scene and
 * registers the skeleton before make creates a sprite and hangs it in that scene. A request from
 * calls.request() reports into calls, and calls.run(n) moves time on by n frames, so the order of
 * requests, runs and expectations in a test is its timeline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Scene.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "sprites/TileSprite.h"
#include "tests/sprites/SpriteLooks.h"
#include "tests/support/ProcessState.h"
#include "tests/support/SkeletonFixture.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/cache/SkeletonAnimation.h"

// The ordinary piece and the extra-moves piece on their skeleton "gem": the stand loop, the pop-in
// as "special", and the skin of the colour.

namespace {

using spritetest::currentAnimation;
using spritetest::looping;

class TileAnimalLooks : public ::testing::Test {
protected:
    void SetUp() override {
        scene = m3test::startFreshScene();
        std::vector<m3test::FixtureAnimation> animations = {{"stand", 0.5f, {}}, {"special", 0.25f, {}}};
        for (int level = 1; level <= 5; ++level)
            animations.push_back({"stand_add_" + std::to_string(level) + "_move", 0.5f, {}});
        ASSERT_TRUE(m3test::useSkeletons(looks::skinnedSkeleton("gem", animations)));
    }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    TileSprite* make(TileConst kind, AnimalTypeConfig color) {
        TileSprite* sprite = TileSprite::create(kind, color);
        // A failed create comes back as null, so a test can assert on it instead of crashing here.
        if (sprite) scene->addChild(sprite);
        return sprite;
    }
    // The sprite must have a skeleton, since the chain of getters is followed unchecked. A
    // skeleton that wears no skin gives an empty string, which fails a comparison with a skin name
    // instead of dereferencing null.
    static std::string skin(const TileSprite* sprite) {
        const skel::Skin* worn = sprite->getSkeletonAnimation()->getSkeleton()->getSkin();
        return worn ? worn->getName() : "";
    }

    eng::Scene* scene = nullptr;
    looks::Calls calls;
};

TEST_F(TileAnimalLooks, EachPieceLoopsItsStandInTheSkinOfItsColour) {
    struct Case {
        TileConst kind;
        const char* stand;
    };
    // In these cases the number in the stand's name is the kind minus 64: 65 gives 1, 67 gives 3,
    // 69 gives 5. Kind 1 has the plain stand.
    for (const Case& c : {Case{1, "stand"}, Case{65, "stand_add_1_move"}, Case{67, "stand_add_3_move"},
                          Case{69, "stand_add_5_move"}}) {
        TileSprite* piece = make(c.kind, 3);
        ASSERT_NE(nullptr, piece) << c.kind;
        ASSERT_NE(nullptr, piece->getSpine()) << c.kind;
        EXPECT_EQ(c.stand, currentAnimation(piece)) << c.kind;
        EXPECT_TRUE(looping(piece)) << c.kind;
        EXPECT_EQ("skin_3", skin(piece)) << c.kind;
    }
}

TEST_F(TileAnimalLooks, AShowPlaysSpecialOnceThenStandsAgain) {
    TileSprite* piece = make(1, 2);
    piece->show(calls.request());
    EXPECT_EQ("special", currentAnimation(piece));
    EXPECT_FALSE(looping(piece));
    EXPECT_FLOAT_EQ(1.0f, piece->getScale()) << "the skeleton pops in, not the node";
    // "special" lasts 0.25 s, which is 15 frames. After 14 nothing may have reported; the next 3
    // go past the end.
    calls.run(14);
    EXPECT_TRUE(calls.seen.empty());
    calls.run(3);
    ASSERT_EQ((std::vector<int>{0}), calls.values());
    EXPECT_EQ("stand", currentAnimation(piece));
    EXPECT_TRUE(looping(piece));
}

// A break arriving during the pop-in ends the show at once; the show's own end, arriving later,
// moves nothing on: the break still takes its 0.2 s.
TEST_F(TileAnimalLooks, AShowCutShortByABreakReportsOnceAndTheBreakKeepsItsTime) {
    TileSprite* piece = make(1, 2);
    int shows = 0;
    // The show counts into its own variable, so calls.seen holds nothing but the break's report.
    piece->show(TileSprite::Animation().setCallback([&shows] { ++shows; }));
    calls.run(5);
    piece->broken(calls.request());
    EXPECT_EQ(1, shows);
    // The break came at frame 5, so this run reaches frame 15, where the uncut show would have
    // ended. The break's own 0.2 s is 12 frames and ends near frame 17, inside the 3 frames that
    // follow.
    calls.run(10);
    EXPECT_TRUE(calls.seen.empty()) << "the show's late end completes nothing";
    calls.run(3);
    EXPECT_EQ((std::vector<int>{0}), calls.values());
    EXPECT_EQ(1, shows);
    EXPECT_EQ("stand", currentAnimation(piece));
}

TEST_F(TileAnimalLooks, AColourChangePutsTheNewSkinOnTheSkeleton) {
    TileSprite* piece = make(1, 2);
    piece->color(calls.request().setColor(4));
    // No frame has run yet: the colour and the skin change inside the call, and the report may
    // follow later.
    EXPECT_EQ(4, piece->getColor());
    EXPECT_EQ("skin_4", skin(piece));
    calls.run(13);
    EXPECT_EQ((std::vector<int>{0}), calls.values());
}

}  // namespace
