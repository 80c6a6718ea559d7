/*
 * Tests sprites that stand for a combination of pieces, from the choice of animation to the frame
 * of completion. The base fixture puts specials on a drawn board and builds requests for a pair of
 * cells, and the fixtures derived from it add parameters or the action record of a mix. Skeletons
 * and particle files are registered before the sprite that uses them is created. Many cases leave
 * one of these out on purpose, because a combination has to complete even when its effect is
 * absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Scene.h"
#include "sprites/TileCollide.h"
#include "sprites/TileMixAnimal.h"
#include "sprites/TileSprite.h"
#include "tests/sprites/SpriteLooks.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/ParticleFixtures.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

// The sprites that only play a combination: the collision of two specials, the wrap-with-wrap
// explosion and the mix of matched pieces into a special.

namespace {

using State = TileSprite::Animation::State;

// The skeleton "boom" with the two slots the collision carries the specials in.
std::string collideSkeleton(const std::vector<std::string>& animations) {
    std::vector<m3test::FixtureAnimation> keyed;
    for (const std::string& a : animations) keyed.push_back({a, 0.25f, {}});
    std::string source = m3test::skeletonSource("boom", keyed);
    // The text must match what skeletonSource writes, character for character. Otherwise find
    // returns npos and replace throws std::out_of_range.
    const std::string slot = R"({"name": "yuansu", "bone": "body", "attachment": "body"})";
    // The two added slots have no attachment of their own, so they start empty and can carry the
    // sprites.
    source.replace(source.find(slot), slot.size(),
                   slot + R"(, {"name": "yuansu1", "bone": "body"}, {"name": "yuansu2", "bone": "body"})");
    return source;
}

// A drawn two-row board whose pieces the test replaces by specials.
class TileCombination : public looks::DrawnBoard {
protected:

    void putPiece(const IntCoord& c, TileConst kind) {
        stage->view->setTileSprite(c, TileLayer::Main, TileSprite::create(kind, 1), eng::Vec2());
    }
    TileSprite* piece(const IntCoord& c) const { return stage->view->getTileSprite(c, TileLayer::Main); }
    // The order of the cells matters: the collision puts the piece of the first cell into
    // "yuansu1" and that of the second into "yuansu2".
    TileSprite::Animation pair(const IntCoord& a, const IntCoord& b) {
        return calls.request().setCoord(std::vector<IntCoord>{a, b}).setLogic(stage->logic);
    }

    looks::Calls calls;
    fwtest::ParticleFiles files;
};

// Cells are row first.
const IntCoord A{0, 0, 0}, RIGHT{0, 1, 0}, BELOW{1, 0, 0};

// One choice of animation: the first piece is at A, the other at second. An empty expected name
// means that no animation fits.
struct NameCase {
    const char* name;
    std::vector<std::string> animations;  // of the skeleton "boom"; none: no skeleton
    IntCoord second;
    TileConst kindA, kindB;
    const char* expected;
};

// Two cells in a row lead to "heng", two in a column to "shu". To reach the longer names, a row
// leaves the plain one out of the skeleton: a wrap above a column with no "shu" gets
// "shu_special", and two wraps side by side with no "heng" get "heng_bomb". Other pairs have no
// such substitute, and an animation of the other direction is not used instead.
const NameCase NAME_CASES[] = {
    {"SideBySideIsHeng", {"heng", "shu"}, RIGHT, Tile::Line, Tile::Column, "heng"},
    {"OneAboveTheOtherIsShu", {"heng", "shu"}, BELOW, Tile::Line, Tile::Column, "shu"},
    {"WrapAndColumnWithoutShuIsShuSpecial", {"heng", "shu_special"}, BELOW, Tile::Wrap, Tile::Column, "shu_special"},
    {"ColumnAndWrapTheOtherWayRound", {"heng", "shu_special"}, BELOW, Tile::Column, Tile::Wrap, "shu_special"},
    {"TwoWrapsWithoutHengIsHengBomb", {"heng_bomb"}, RIGHT, Tile::Wrap, Tile::Wrap, "heng_bomb"},
    {"TwoLinesWithoutHengHaveNone", {"shu"}, RIGHT, Tile::Line, Tile::Line, ""},
    {"ANameTheSkeletonLacksIsNone", {"heng"}, BELOW, Tile::Wrap, Tile::Line, ""},
    {"NoSkeletonHasNone", {}, RIGHT, Tile::Line, Tile::Column, ""},
};

// The base is already a test fixture, so the parameter comes in through WithParamInterface and not
// through TestWithParam, which would bring in a second Test base.
class TileCollideName : public TileCombination, public ::testing::WithParamInterface<NameCase> {};

TEST_P(TileCollideName, ChoosesTheAnimationByCellsAndKinds) {
    const NameCase& c = GetParam();
    if (!c.animations.empty()) { ASSERT_TRUE(m3test::useSkeletons(collideSkeleton(c.animations))); }
    putPiece(A, c.kindA);
    putPiece(c.second, c.kindB);
    TileSprite* collide = onBoard(Tile::Collide, 38);
    // The name is asked for directly and no request is started, so no frames are needed.
    EXPECT_EQ(c.expected, TileCollide::animationFor(pair(A, c.second), collide->getSpine()));
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TileCollideName, ::testing::ValuesIn(NAME_CASES),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST_F(TileCombination, TheCollisionCarriesBothSpecialsAndHidesThemAtItsEnd) {
    ASSERT_TRUE(m3test::useSkeletons(collideSkeleton({"heng", "shu"})));
    putPiece(A, Tile::Line);
    putPiece(RIGHT, Tile::Wrap);
    TileSprite* first = piece(A);
    TileSprite* second = piece(RIGHT);
    TileSprite* collide = onBoard(Tile::Collide, 38);
    collide->broken(pair(A, RIGHT));
    EXPECT_EQ("heng", collide->getSpine()->getCurrentAnimationName());
    // The view gives up both pieces within the call, but they live on as children of the slots.
    // That is why first and second can still be used below.
    EXPECT_EQ(nullptr, piece(A));
    EXPECT_EQ(nullptr, piece(RIGHT));
    EXPECT_EQ(first, collide->getSlotChild("yuansu1"));
    EXPECT_EQ(second, collide->getSlotChild("yuansu2"));
    // The animation lasts 15 frames, so 30 go well past its end.
    calls.run(30);
    EXPECT_EQ((std::vector<int>{0}), calls.values());
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
}

TEST_F(TileCombination, ACollisionWithoutAnimationRemovesThePiecesAndCompletesNextFrame) {
    putPiece(A, Tile::Line);
    putPiece(BELOW, Tile::Line);
    TileSprite* first = piece(A);
    // The collision takes the piece off the board, which could destroy it. The extra reference
    // keeps it valid for the getParent check.
    first->retain();
    TileSprite* collide = onBoard(Tile::Collide, 38);
    collide->broken(pair(A, BELOW));
    EXPECT_EQ(nullptr, piece(A));
    EXPECT_EQ(nullptr, piece(BELOW));
    EXPECT_EQ(nullptr, first->getParent());
    first->release();
    calls.run(2);
    EXPECT_EQ((std::vector<int>{0}), calls.values());
}

TEST_F(TileCombination, TheBurstWithoutEffectCompletesAtOnce) {
    TileSprite* collide = onBoard(Tile::Collide, 38);
    collide->bomb(pair(A, RIGHT));
    // Neither skeleton nor particles were set up, and the report arrives inside the call, before a
    // frame has run.
    EXPECT_EQ((std::vector<int>{0}), calls.values());
}

// A doneFrame of 0 is not a frame number. It marks the case where the test asks only for a
// completion later than frame 60.
struct WrapWrapCase {
    const char* name;
    bool skeleton;
    bool group;
    int doneFrame;
};

// The release lasts 0.25 s (15 frames); the group plays 1 s.
const WrapWrapCase WRAP_WRAP_CASES[] = {
    {"TheSkeletonsReleaseEnds", true, false, 15},
    {"TheStandingGroupEnds", false, true, 0},
    {"NeitherWaitsTheShortWait", false, false, 12},
};

class TileWrapWrap : public TileCombination, public ::testing::WithParamInterface<WrapWrapCase> {};

TEST_P(TileWrapWrap, AnActiveRequestCompletesWithTheBigBombSound) {
    const WrapWrapCase& c = GetParam();
    if (c.skeleton) {
        // Both effects are set up before onBoard creates the sprite, because the standing group is
        // looked up straight after creation.
        ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("effect_gem_1", {{"gem_type03_release", 0.25f, {}}})));
    }
    if (c.group) { ASSERT_TRUE(files.load(files.packed(looks::particleSource({"element_bomb_2"})))); }
    TileSprite* blast = onBoard(Tile::WrapWrap, 39);
    EXPECT_EQ(c.group, blast->getStandParticle() != nullptr);
    blast->active(calls.request().setCleanup(true));
    EXPECT_EQ(std::vector<std::string>{"sounds/battle_bomb_big.mp3"}, looks::soundsPlayed());
    // 200 frames outlast each of the endings: 15 for the release, 12 for the short wait and a
    // little over 60 for the group.
    calls.run(200);
    ASSERT_EQ((std::vector<int>{0}), calls.values());
    if (c.doneFrame) {
        EXPECT_EQ(c.doneFrame, calls.seen[0].frame);
    }
    else
        EXPECT_GT(calls.seen[0].frame, 60);
}

INSTANTIATE_TEST_SUITE_P(Cases, TileWrapWrap, ::testing::ValuesIn(WRAP_WRAP_CASES),
                         [](const ::testing::TestParamInfo<WrapWrapCase>& info) { return info.param.name; });

class TileMix : public TileCombination {
protected:
    // A mix made at row 1, column 1 of the given matched cells.
    TileSprite* mix(const std::vector<IntCoord>& cells) {
        // The request gets a bare pointer to the record, so the fixture owns it and keeps it
        // through the frames a test runs. A second call to mix would destroy the record of the
        // first.
        record.reset(GameBoardActionDataSet::create(GameItemActionType::SpecialMix, std::vector<IntCoord>{{1, 1, 0}}));
        record->cells = cells;
        TileSprite* sprite = onBoard(Tile::MixAnimal, 17);
        sprite->active(calls.request().setAction(record.get()).setLogic(stage->logic));
        return sprite;
    }
    std::unique_ptr<GameBoardActionDataSet> record;
};

TEST_F(TileMix, CompletesAfterTheLastStartedEffect) {
    ASSERT_TRUE(files.load(files.packed(looks::particleSource({"holm_yuansu_1", "holm_yuansu_2"}))));
    auto* sprite = dynamic_cast<TileMixAnimal*>(mix({{0, 1, 0}, {2, 1, 0}, {1, 0, 0}}));
    ASSERT_NE(nullptr, sprite);
    // Three matched cells give three beams, and the centre group makes four.
    EXPECT_EQ(4, sprite->getPendingEffects());
    calls.run(20);
    // The beams are done; the centre group (1 s) still plays.
    EXPECT_EQ(1, sprite->getPendingEffects());
    EXPECT_TRUE(calls.seen.empty());
    calls.run(200);
    EXPECT_EQ((std::vector<int>{0}), calls.values());
}

TEST_F(TileMix, AMissingCentreGroupNeitherStallsNorShortensIt) {
    ASSERT_TRUE(files.load(files.packed(looks::particleSource({"holm_yuansu_2"}))));
    auto* sprite = dynamic_cast<TileMixAnimal*>(mix({{0, 1, 0}, {3, 1, 0}}));
    // Just the two beams count; the centre group that could not be loaded is not waited for.
    EXPECT_EQ(2, sprite->getPendingEffects());
    calls.run(14);
    EXPECT_TRUE(calls.seen.empty());
    calls.run(40);
    ASSERT_EQ((std::vector<int>{0}), calls.values());
    // Nothing had reported after 14 frames, so the beams end between frames 15 and 17.
    EXPECT_LE(calls.seen[0].frame, 17);
}

TEST_F(TileMix, AnEmptyListCompletesAfterTheShortWait) {
    ASSERT_TRUE(files.load(files.packed(looks::particleSource({"holm_yuansu_1"}))));
    mix({});
    calls.run(200);
    ASSERT_EQ((std::vector<int>{0}), calls.values());
    // The centre group is loaded and would play for 1 s, about 60 frames, but with no matched
    // cells the mix ends at frame 12, after 0.2 s.
    EXPECT_EQ(12, calls.seen[0].frame);
}

TEST_F(TileMix, BeamsStartAtTheMatchedCellsOffsets) {
    ASSERT_TRUE(files.load(files.packed(looks::particleSource({"holm_yuansu_2"}))));
    // Two columns right of the centre, and the cell below it.
    TileSprite* sprite = mix({{1, 3, 0}, {2, 1, 0}});
    std::vector<eng::Vec2> starts;
    // The sprite may have other children, so just the particle groups are collected, in child
    // order. The comparison below therefore also expects the beams in the order of the cells.
    for (eng::Node* child : sprite->getChildren())
        if (dynamic_cast<qz::ParticleGroup*>(child)) starts.push_back(child->getPosition());
    // A cell measures 70 by 70. Column 3 is two to the right of column 1, giving x = 140; row 2 is
    // one below row 1, giving y = -70, since rows count downwards while y grows upwards.
    EXPECT_EQ((std::vector<eng::Vec2>{eng::Vec2(140, 0), eng::Vec2(0, -70)}), starts);
}

TEST(TileMixBeam, TurnsByTheCellsOwnRowAndColumn) {
    struct Case {
        IntCoord cell;
        float degrees;
    };
    // The cells are offsets from the centre, row first. Straight up is 0 degrees and angles grow
    // clockwise, so right is 90 and down-right is 135. The distance has no effect: three columns
    // away still gives 90. Straight down is -180 and not 180, which the comparison would tell
    // apart.
    const Case cases[] = {{{0, -2, 0}, -90}, {{0, 3, 0}, 90}, {{-1, 0, 0}, 0},
                          {{2, 0, 0}, -180}, {{1, 1, 0}, 135}, {{-1, 1, 0}, 45}};
    // The message prints the column before the row, the reverse of the order in the table.
    for (const Case& c : cases)
        EXPECT_NEAR(c.degrees, TileMixAnimal::beamRotation(c.cell), 1e-3) << c.cell.column << "," << c.cell.row;
}

}  // namespace
