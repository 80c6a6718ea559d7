/*
 * Checks when the line, column and wrap specials fire and complete, and what they show meanwhile.
 * A broken request reports twice, with 1 when the special fires and with 0 when it is done, and
 * the case table gives the frame of both for three states of the artwork. The parameterised
 * fixture loads the particle groups and provides a board node, and a second fixture reuses it for
 * tests of skin, colour and show. A skeleton has to be registered before make creates the sprite
 * that wears it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Scene.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "sprites/TileSprite.h"
#include "tests/sprites/SpriteLooks.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/ParticleFixtures.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/cache/SkeletonAnimation.h"

// The line, column and wrap specials: their looks with and without skeletons, and when they fire.

namespace {

using State = TileSprite::Animation::State;

// How much of the artwork exists: "bomb" with its "boom" event, "bomb" without the event, or no
// skeleton at all. This decides whether the special fires at the event or at once.
enum class Art { BoomEvent, NoBoomEvent, NoSkeleton };

// The skeleton's name is empty in the NoSkeleton rows, where the test does not read it.
struct SpecialCase {
    const char* name;
    TileConst kind;
    const char* skeleton;
    const char* group;
    const char* sound;
    Art art;
    // Frames until the firing value 1 arrives, and until the request completes with 0.
    int fireFrame;
    int doneFrame;
};

// "bomb" lasts 0.25 s (15 frames), "boom" keyed at 0.1 s; the plain stand-in waits 0.2 s as an
// action, which starts counting on the next frame.
const SpecialCase SPECIAL_CASES[] = {
    {"LineFiresAtBoom", 54, "remove_horizontal", "holm_hx", "sounds/battle_cross.mp3", Art::BoomEvent, 6, 15},
    {"LineFiresAtTheStartWithoutBoom", 54, "remove_horizontal", "holm_hx", "sounds/battle_cross.mp3",
     Art::NoBoomEvent, 0, 15},
    {"LineWithoutSkeletonFiresAndCompletes", 54, "", "holm_hx", "sounds/battle_cross.mp3", Art::NoSkeleton, 0, 13},
    {"ColumnFiresAtBoom", 55, "remove_vertical", "holm_sx", "sounds/battle_cross.mp3", Art::BoomEvent, 6, 15},
    {"ColumnFiresAtTheStartWithoutBoom", 55, "remove_vertical", "holm_sx", "sounds/battle_cross.mp3",
     Art::NoBoomEvent, 0, 15},
    {"ColumnWithoutSkeletonFiresAndCompletes", 55, "", "holm_sx", "sounds/battle_cross.mp3", Art::NoSkeleton, 0, 13},
    {"WrapFiresAtBoom", 56, "remove_boom", "holm_poom", "sounds/battle_bomb_small.mp3", Art::BoomEvent, 6, 15},
    {"WrapFiresAtTheStartWithoutBoom", 56, "remove_boom", "holm_poom", "sounds/battle_bomb_small.mp3",
     Art::NoBoomEvent, 0, 15},
    {"WrapWithoutSkeletonFiresAndCompletes", 56, "", "holm_poom", "sounds/battle_bomb_small.mp3", Art::NoSkeleton, 0,
     13},
};

std::vector<m3test::FixtureAnimation> specialAnimations(bool boom) {
    m3test::FixtureAnimation bomb{"bomb", 0.25f, {}};
    // 0.1 s is 6 frames, the fireFrame of the BoomEvent rows.
    if (boom) bomb.events.push_back({0.1f, "boom"});
    return {{"special", 0.5f, {}}, {"show", 0.25f, {}}, bomb};
}

class TileSpecialSprite : public ::testing::TestWithParam<SpecialCase> {
protected:
    void SetUp() override {
        scene = m3test::startFreshScene();
        eng::AudioEngine::reset();
        // The groups of all three kinds are loaded for each case, so a special that picked another
        // kind's group would be caught by its name.
        ASSERT_TRUE(files.load(files.packed(looks::particleSource({"holm_hx", "holm_sx", "holm_poom"}))));
        // The specials add their group next to themselves and not below, so they need a parent of
        // their own in which the test can look for it.
        board = eng::Node::create();
        scene->addChild(board);
    }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    TileSprite* make(TileConst kind, AnimalTypeConfig color) {
        TileSprite* sprite = TileSprite::create(kind, color);
        board->addChild(sprite, 18);
        return sprite;
    }

    eng::Scene* scene = nullptr;
    eng::Node* board = nullptr;
    fwtest::ParticleFiles files;
};

TEST_P(TileSpecialSprite, BrokenFiresWithOneThenCompletesWithZero) {
    const SpecialCase& c = GetParam();
    if (c.art != Art::NoSkeleton) {
        ASSERT_TRUE(m3test::useSkeletons(looks::skinnedSkeleton(c.skeleton, specialAnimations(c.art == Art::BoomEvent))));
    }
    TileSprite* sprite = make(c.kind, 3);
    // Stops the case if the sprite came out in the wrong form, since the expected frames depend on
    // it.
    ASSERT_EQ(c.art != Art::NoSkeleton, sprite->getSpine() != nullptr);
    if (sprite->getSpine()) { EXPECT_EQ("special", sprite->getSpine()->getCurrentAnimationName()); }

    looks::Calls calls;
    sprite->broken(calls.request());
    // The group stands beside the sprite, just under it; the sound starts with the request.
    EXPECT_EQ(std::vector<std::string>{c.group}, looks::groupsUnder(board));
    EXPECT_EQ(std::vector<std::string>{c.sound}, looks::soundsPlayed());
    calls.run(40);

    // The order is part of the rule: the firing value comes first, and each value comes exactly
    // once within the 40 frames.
    ASSERT_EQ((std::vector<int>{1, 0}), calls.values());
    EXPECT_EQ(State::broken, calls.seen[0].state);
    // Frame 0 means that the special fired inside the broken call, before a frame had run.
    EXPECT_EQ(c.fireFrame, calls.seen[0].frame);
    EXPECT_EQ(c.doneFrame, calls.seen[1].frame);
    EXPECT_TRUE(sprite->getAnimations().empty());
    // Once the request is done, the sprite is back from "bomb" to its idle animation.
    if (sprite->getSpine()) { EXPECT_EQ("special", sprite->getSpine()->getCurrentAnimationName()); }
}

INSTANTIATE_TEST_SUITE_P(Cases, TileSpecialSprite, ::testing::ValuesIn(SPECIAL_CASES),
                         [](const ::testing::TestParamInfo<SpecialCase>& info) { return info.param.name; });

// A separate fixture for TEST_F tests. These have no parameter although the base class takes one,
// so they must not call GetParam.
class TileLineLooks : public TileSpecialSprite {};

// Works on sprites with a skeleton, as the getters are followed unchecked. No skin gives an empty
// string.
std::string skinOf(const TileSprite* sprite) {
    const skel::Skin* skin = sprite->getSkeletonAnimation()->getSkeleton()->getSkin();
    return skin ? skin->getName() : "";
}

TEST_F(TileLineLooks, ALineWithoutColourGetsOneAndItsSkin) {
    ASSERT_TRUE(m3test::useSkeletons(looks::skinnedSkeleton("remove_horizontal", specialAnimations(true))));
    for (int i = 0; i < 20; ++i) {
        // Colour 0 means none was given. The test does not fix which colour the piece takes, so it
        // tries 20 pieces and asks for one from 1 to 6 with a skin of the same number.
        TileSprite* sprite = make(54, 0);
        ASSERT_GE(sprite->getColor(), 1);
        ASSERT_LE(sprite->getColor(), 6);
        ASSERT_NE(nullptr, sprite->getSpine());
        EXPECT_EQ("skin_" + std::to_string(sprite->getColor()), skinOf(sprite));
    }
}

TEST_F(TileLineLooks, AColourRequestChangesTheSkinAndMovesOnAtOnce) {
    ASSERT_TRUE(m3test::useSkeletons(looks::skinnedSkeleton("remove_vertical", specialAnimations(true))));
    TileSprite* sprite = make(55, 2);
    looks::Calls calls;
    // No frame is run in this test. The colour must finish inside its own call, or the broken
    // request behind it could not have started "bomb" by the time of the checks.
    sprite->color(calls.request().setColor(5));
    sprite->broken(calls.request());
    EXPECT_EQ(5, sprite->getColor());
    EXPECT_EQ("skin_5", skinOf(sprite));
    // The colour completed and the broken request started in the same frame.
    ASSERT_FALSE(calls.seen.empty());
    EXPECT_EQ(State::color, calls.seen[0].state);
    EXPECT_EQ("bomb", sprite->getSpine()->getCurrentAnimationName());
}

TEST_F(TileLineLooks, AShowIsCutShortByTheNextRequest) {
    // Plain first: the skeleton's folder stays on the search path for the rest of the test.
    for (bool skeleton : {false, true}) {
        SCOPED_TRACE(skeleton ? "skeleton" : "plain");
        // usingSpine is static, so what the plain pass left there is removed before the skeleton
        // pass.
        TileSprite::usingSpine.clear();
        if (skeleton) { ASSERT_TRUE(m3test::useSkeletons(looks::skinnedSkeleton("remove_boom", specialAnimations(true)))); }
        TileSprite* sprite = make(56, 1);
        looks::Calls calls;
        sprite->show(calls.request());
        // Two frames are far short of the show's end, which is at 15 frames with the skeleton and
        // at 13 without.
        calls.run(2);
        EXPECT_TRUE(calls.seen.empty());
        sprite->broken(calls.request());
        // The cut show reports within the broken call. In the skeleton pass "boom" comes 6 frames
        // later, while the plain sprite may already have fired by now, hence at least one report
        // and not exactly one.
        ASSERT_GE(calls.seen.size(), 1u);
        EXPECT_EQ(State::show, calls.seen[0].state);
        EXPECT_EQ(0, calls.seen[0].value);
        calls.run(40);
        // The show reported once; the broken request fired and completed after it.
        std::vector<int> values = calls.values();
        // The first 0 is the show, then 1 and 0 come from the break. The 40 frames run past the
        // show's natural end, so a second report from it would appear here.
        EXPECT_EQ((std::vector<int>{0, 1, 0}), values);
        EXPECT_TRUE(sprite->getAnimations().empty());
    }
}

TEST_F(TileLineLooks, AShowWithoutSkeletonStillCompletes) {
    TileSprite* sprite = make(54, 4);
    looks::Calls calls;
    sprite->show(calls.request());
    calls.run(13);
    ASSERT_EQ(1u, calls.seen.size());
    EXPECT_EQ(State::show, calls.seen[0].state);
    EXPECT_EQ(13, calls.seen[0].frame);
}

}  // namespace
