/*
 * Checks how ExploreWalk moves a hero along road pieces: what a single step decides, which cell
 * comes next, which way the hero faces and how a collected gem locks the walk. Boards are written
 * as text and built headless, then the walk is called directly. decide() returns a Step but also
 * changes shared state: it adds unused steps to logic->exploreSteps and records whether the hero's
 * cell is held. Later calls on the same stage therefore depend on earlier ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/ExploreWalk.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileConst.h"
#include "tests/support/BoardStage.h"

namespace {

using W = ExploreWalk;

// The hero stands at the left of the first row; road4 is the piece entered from the left.
struct StepCase {
    const char* name;
    const char* board;
    // Steps available when decide() is called.
    int times;
    int state;
    int to;        // the column of the cell the step leads to
    int left;      // plays left after the step
    int returned;  // steps given back to the level
    // Whether the hero stays held in front of the barrier; checked both in the returned step and
    // through isHeld().
    bool holds;
};

// With 3 steps, a plain move spends one and leaves 2. A blow on chest2 spends one, leaves 0 and
// gives the other 2 back to the level. Breaking chest1 spends two, the blow and the move into the
// cell, so 1 comes back; with 2 steps for the lock nothing does. If the breaking blow is the last
// step, the state is ATTACKING, not BREAKING.
const StepCase STEP_CASES[] = {
    {"AMoveAlongTheRoad", "hero 1[road4] 2[road4] xpt2\n", 3, W::MOVING, 1, 2, 0, false},
    {"TheGoal", "hero xpt2 1\n", 3, W::ARRIVING, 1, 0, 0, false},
    {"TheRoadsEnd", "hero 1 2\n", 3, W::STANDING, 0, 0, 0, false},
    {"ABarrierThatStands", "hero 1[road4,chest2] 2[road4] xpt2\n", 3, W::ATTACKING, 1, 0, 2, true},
    {"TheLastStepOnABarrier", "hero 1[road4,chest2] 2[road4] xpt2\n", 1, W::ATTACKING, 1, 0, 0, false},
    {"ABlowThatBreaksWithStepsLeft", "hero 1[road4,chest1] 2[road4] xpt2\n", 3, W::BREAKING, 1, 0, 1, false},
    {"ALockBrokenWithStepsLeft", "hero 1[road4,lock] 2[road4] xpt2\n", 2, W::BREAKING, 1, 0, 0, false},
    {"ABlowThatBreaksOnTheLastStep", "hero 1[road4,chest1] 2[road4] xpt2\n", 1, W::ATTACKING, 1, 0, 0, false},
};

class ExploreStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ExploreStep, IsDecidedFromTheRoadAndWhatStandsOnIt) {
    const StepCase& c = GetParam();
    m3test::BoardStage stage(c.board, m3test::BoardStage::headless(1));
    W::Step step = stage.logic->explore.decide(stage.logic, IntCoord{0, 0, 0}, c.times);
    EXPECT_EQ(c.state, step.state);
    EXPECT_EQ((IntCoord{0, c.to, 0}), step.to);
    EXPECT_EQ(c.left, step.times);
    EXPECT_EQ(c.returned, stage.logic->exploreSteps);
    EXPECT_EQ(c.holds, step.holds);
    // The first decision on a fresh stage has a wind-up, whatever its outcome.
    EXPECT_TRUE(step.windUp);
    EXPECT_EQ(c.holds, stage.logic->explore.isHeld(IntCoord{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExploreStep, ::testing::ValuesIn(STEP_CASES),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST(ExploreWalk, TheBlowAfterAHeldOneHasNoWindUpAndReleasesTheHold) {
    m3test::BoardStage stage("hero 1[road4,chest2] 2[road4] xpt2\n", m3test::BoardStage::headless(1));
    const IntCoord hero{0, 0, 0};
    // This blow leaves chest2 standing, gives 2 steps back and sets the hold that the next call
    // finds.
    stage.logic->explore.decide(stage.logic, hero, 3);
    W::Step again = stage.logic->explore.decide(stage.logic, hero, 2);
    EXPECT_FALSE(again.windUp);
    EXPECT_EQ(W::ATTACKING, again.state);
    // exploreSteps adds up over calls: 2 from the first blow and 1 from the second.
    EXPECT_EQ(2 + 1, stage.logic->exploreSteps);
    // With a single step there is nothing left to continue with, so the hold is dropped although
    // the barrier still stands.
    stage.logic->explore.decide(stage.logic, hero, 1);
    EXPECT_FALSE(stage.logic->explore.isHeld(hero));
}

TEST(ExploreWalk, AHeroOnTheGoalOnlyStands) {
    m3test::BoardStage stage("hero 1[road4] xpt2\n", m3test::BoardStage::headless(1));
    // Marking the cell with ExploreHero is what makes the hero count as arrived: decide() then
    // only stands, and findHero() no longer returns the cell.
    stage.cell(0, 0)->effectedKinds.insert(Tile::ExploreHero);
    W::Step step = stage.logic->explore.decide(stage.logic, IntCoord{0, 0, 0}, 3);
    EXPECT_EQ(W::STANDING, step.state);
    EXPECT_EQ(0, step.times);
    EXPECT_EQ(nullptr, W::findHero(stage.logic));
}

TEST(ExploreWalk, ACollectedGemAddsAStepAndHoldsTheHeroForItsFlight) {
    struct Case {
        const char* board;
        bool counted;
    };
    // The second board has no hero, so the gem is not counted, no step is added and the walk is
    // never locked.
    for (const Case& c : {Case{"hero 1\n2 3\n", true}, Case{"1 1\n2 3\n", false}}) {
        m3test::BoardStage stage(c.board, m3test::BoardStage::headless(1));
        ExploreWalk& walk = stage.logic->explore;
        EXPECT_EQ(c.counted, walk.powerCollected(stage.logic)) << c.board;
        EXPECT_EQ(c.counted ? 1 : 0, stage.logic->exploreSteps) << c.board;
        EXPECT_EQ(c.counted, walk.isLocked()) << c.board;
        // Ticking one frame short of the flight shows that the lock lasts until the final frame;
        // the next tick opens it.
        for (int i = 0; i < W::POWER_FLIGHT_FRAMES - 1; ++i) walk.tick();
        EXPECT_EQ(c.counted, walk.isLocked()) << c.board;
        walk.tick();
        EXPECT_FALSE(walk.isLocked()) << c.board;
    }
}

struct FaceCase {
    const char* board;
    IntCoord cell;
    int face;
};

// A face of -1 is left and 1 is right. A road1 cell has no direction of its own: below road6 it
// gives -1, below road7 it gives 1. A cell without a road piece faces right.
TEST(ExploreWalk, TheFacingFollowsTheRoadPiece) {
    // road1 is piece 230 (faces as the cell above), road7 236 (right), road6 235 (left).
    const FaceCase cases[] = {
        {"1[road6]\n1[road1]\n", IntCoord{1, 0, 0}, -1},
        {"1[road7]\n1[road1]\n", IntCoord{1, 0, 0}, 1},
        {"1[road7] 1\n", IntCoord{0, 0, 0}, 1},
        {"1[road6] 1\n", IntCoord{0, 0, 0}, -1},
        {"1 1\n", IntCoord{0, 0, 0}, 1},
    };
    for (const FaceCase& c : cases) {
        m3test::BoardStage stage(c.board, m3test::BoardStage::headless(1));
        EXPECT_EQ(c.face, W::getFaceDirection(stage.logic, c.cell)) << c.board;
    }
}

TEST(ExploreWalk, TheNextCellIsTheRoadPieceEnteredFromHereElseTheGoal) {
    struct Case {
        const char* board;
        IntCoord next;
    };
    // road2 (231) is entered from above, road1 (230) from below, road3 (232) from the right and
    // road4 (233) from the left.
    for (const Case& c : {Case{"1 1[road3]\n", IntCoord::NPOS}, Case{"1 1[road4]\n", {0, 1, 0}},
                          Case{"1 1\n1[road2] 1\n", {1, 0, 0}}, Case{"1 1\n1[road1] 1\n", IntCoord::NPOS},
                          Case{"1 xpt2\n1[road2] 1\n", {1, 0, 0}}, Case{"1 xpt2\n1[road1] 1\n", {0, 1, 0}}}) {
        m3test::BoardStage stage(c.board, m3test::BoardStage::headless(1));
        GameItemData* next = W::getNext(stage.logic, IntCoord{0, 0, 0});
        // getNext() returns null when there is nowhere to go; the table writes that as NPOS.
        EXPECT_EQ(c.next, next ? next->coord : IntCoord::NPOS) << c.board;
    }
}

}  // namespace
