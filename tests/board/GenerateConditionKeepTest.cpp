/*
 * Checks the rule that decides, each time a piece is produced, whether it should be a certain
 * element. A rule is copied from level data, setup ties it to its goal, isConditionOK gives the
 * decision and generateElement books the piece. All of them work on the shared board logic, with
 * its goals, counts on the board, moves and pieces still on their way. The fixture leaves 10 of 20
 * moves and has goals of 20 and 6.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "board/GameBoardLogic.h"
#include "board/GameTarget.h"
#include "board/GenerateConditionKeep.h"
#include "board/Level.h"
#include "os/Random.h"
#include "os/Seam.h"

namespace {

// An element holds the colour as a bit, whereas the goals and levelColors hold the plain number 3.
// For other elements the second number is the kind itself.
const GenerateCondition::Element RED{1, 1 << 3};  // animals of colour 3
const GenerateCondition::Element ICE{2, 90};

Level::KP rule(GenerateCondition::Element element, int minOnBoard, int maxOnBoard, int probability,
               const std::string& expects = "", int startSpawn = 0) {
    Level::KP kp;
    kp.k = {element.first, element.second};
    kp.minOnBoard = minOnBoard;
    kp.maxOnBoard = maxOnBoard;
    kp.probability = probability;
    kp.expects = expects;
    kp.startSpawn = startSpawn;
    return kp;
}

// The key is left empty, so a rule can match this goal by kind and colour only.
GameTarget goal(TileConst kind, AnimalTypeConfig color, int total, int count) {
    GameTarget target;
    target.kind = kind;
    target.color = color;
    target.total = total;
    target.count = count;
    return target;
}

}  // namespace

class GenerateConditionKeepTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random source lives outside the fixture, so it is seeded before each test and reset
        // afterwards.
        sys::Seam::seedAll(21);
        logic.targets.targets = {goal(1, 3, 20, 0), goal(90, 0, 6, 0)};
        logic.moveLimit = 20;
        logic.movesLeft = 10;
    }
    void TearDown() override { sys::Seam::reset(); }

    GameBoardLogic logic;
};

TEST_F(GenerateConditionKeepTest, CopiesTheRuleAndPicksOneExpectedMove) {
    GenerateConditionKeep keep(&logic, rule(RED, 2, 5, 10, "", 3));
    EXPECT_EQ(keep.logic, &logic);
    EXPECT_EQ(keep.minOnBoard, 2);
    EXPECT_EQ(keep.maxOnBoard, 5);
    EXPECT_EQ(keep.probability, 10);
    EXPECT_EQ(keep.startSpawn, 3);
    EXPECT_EQ(keep.element, RED);
    EXPECT_EQ(keep.expectMove, 0);
    EXPECT_EQ(keep.nextSpawn, 0);
    EXPECT_EQ(keep.chance, 0);
    EXPECT_FALSE(keep.expired);
    EXPECT_EQ(keep.target, nullptr);

    struct Case {
        const char* expects;
        std::vector<int> parts;
    };
    // A part that is empty or not a number counts as move 0, and it takes part in the pick like
    // the others.
    for (const Case& c : {Case{"7", {7}}, Case{"3,9", {3, 9}}, Case{"4,,8", {4, 0, 8}}, Case{"x", {0}}}) {
        SCOPED_TRACE(c.expects);
        // Predicts the pick: one draw modulo the number of parts. Seeding again with 5 makes the
        // constructor repeat that draw, which works only while the pick is the first thing it
        // draws.
        sys::srand(5);
        const int pick = sys::rand() % static_cast<int>(c.parts.size());
        sys::srand(5);
        GenerateConditionKeep picked(&logic, rule(RED, 0, 0, 0, c.expects));
        EXPECT_EQ(picked.expectMove, c.parts[static_cast<size_t>(pick)]);
    }
    // No list draws nothing, so the level's random sequence stays where it was.
    sys::srand(5);
    const int first = sys::rand();
    sys::srand(5);
    GenerateConditionKeep empty(&logic, rule(RED, 0, 0, 0, ""));
    EXPECT_EQ(empty.expectMove, 0);
    EXPECT_EQ(sys::rand(), first);
}

TEST_F(GenerateConditionKeepTest, SetupFindsTheGoalOnceAndRestartsTheWait) {
    GenerateConditionKeep animals(&logic, rule(RED, 0, 0, 0, "", 4));
    GenerateConditionKeep ice(&logic, rule(ICE, 0, 0, 0));
    // No goal matches kind 34. Setup answers true all the same and leaves the target null, so its
    // result does not tell whether a goal was found.
    GenerateConditionKeep none(&logic, rule({2, 34}, 0, 0, 100));
    EXPECT_TRUE(animals.setup());
    EXPECT_TRUE(ice.setup());
    EXPECT_TRUE(none.setup());
    EXPECT_EQ(animals.target, &logic.targets.targets[0]);
    EXPECT_EQ(ice.target, &logic.targets.targets[1]);
    EXPECT_EQ(none.target, nullptr);
    EXPECT_EQ(animals.nextSpawn, 4);
    animals.nextSpawn = 9;
    // The wait starts over from startSpawn, whatever nextSpawn had reached.
    animals.setupPerRound();
    EXPECT_EQ(animals.nextSpawn, 4);
    EXPECT_FALSE(none.isConditionOK()) << "a rule without a goal never generates";
    // The probability is added even when the answer is no. A chance of 100 would win the draw, so
    // the refusal can only come from the missing goal.
    EXPECT_EQ(none.chance, 100);
}

// With nothing more needed only the chance draw can say yes; it grows by
// the probability at every check, so it says yes by the tenth check.
TEST_F(GenerateConditionKeepTest, ChanceGrowsUntilItGenerates) {
    logic.targets.targets[0].count = 20;
    GenerateConditionKeep keep(&logic, rule(RED, 5, 9, 10));
    keep.setup();
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        sys::srand(seed);
        keep.chance = 0;
        // Starts at 1 because the loop condition has already made one check when the body first
        // runs.
        int checks = 1;
        while (!keep.isConditionOK()) {
            ASSERT_EQ(keep.chance, 10 * checks);
            ++checks;
            ASSERT_LE(checks, 10);
        }
        keep.generateElement();
        EXPECT_EQ(keep.chance, 0);
    }
}

// A probability of 0 keeps the random draw out of the result. The rows also show which condition
// wins. With 18 collected and 2 on the board, 20 - 18 - 2 = 0 are needed, and that refuses
// although the minimum is not met. Being below the minimum in turn overrides the wait: the first
// row says yes at production 0.
TEST_F(GenerateConditionKeepTest, DecisionTableWhenTheChanceDrawFails) {
    struct Case {
        const char* name;
        int onBoard;
        int collected;
        int productCounter;
        int movesLeft;
        int expectMove;
        bool expected;
    };
    // Goal of 20, at least 3 and below 6 on the board, wait of 2 productions.
    const std::vector<Case> table = {
        {"below the minimum", 2, 0, 0, 10, 0, true},
        {"at the maximum", 6, 0, 9, 10, 0, false},
        {"still waiting to spawn", 3, 0, 1, 10, 0, false},
        {"behind the pace", 3, 0, 2, 10, 0, true},
        {"on the pace", 3, 7, 2, 10, 0, false},
        {"ahead of the pace", 3, 9, 2, 10, 0, false},
        {"nothing more needed", 2, 18, 0, 10, 0, false},
        {"pace without moves to share", 3, 9, 2, 10, 20, true},
        {"pace late in the level", 4, 12, 2, 2, 0, true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        logic.targets.targets[0].count = c.collected;
        logic.elementCounts[RED] = c.onBoard;
        logic.productCounter = c.productCounter;
        logic.movesLeft = c.movesLeft;
        GenerateConditionKeep keep(&logic, rule(RED, 3, 6, 0, "", 2));
        // Set by hand because the empty expects text leaves it at 0.
        keep.expectMove = c.expectMove;
        keep.setup();
        EXPECT_EQ(keep.isConditionOK(), c.expected);
        // Having fewer moves left than expectMove does not expire a rule, as the row with 10 left
        // and an expected move of 20 shows.
        EXPECT_FALSE(keep.expired);
    }
}

TEST_F(GenerateConditionKeepTest, PendingGenerationIsTakenIntoAccountOnce) {
    logic.elementCounts[RED] = 0;
    GenerateConditionKeep keep(&logic, rule(RED, 3, 6, 0));
    keep.setup();
    EXPECT_EQ(keep.generateElement(), RED);
    EXPECT_EQ(logic.keepGenerated[RED], 1);
    EXPECT_EQ(logic.elementCounts[RED], 1);
    // The refusal also clears the pending entry, so it holds back one check and not the next.
    EXPECT_FALSE(keep.isConditionOK()) << "the generated piece is still on its way";
    EXPECT_EQ(logic.keepGenerated[RED], 0);
    // Now the one piece on the board counts against the minimum of 3, and the rule asks for more.
    EXPECT_TRUE(keep.isConditionOK());
}

TEST_F(GenerateConditionKeepTest, GenerationBooksTheSpawnWait) {
    logic.productCounter = 7;
    // Booking works without setup, since it needs no goal. The next spawn is the current
    // production plus the wait, 7 + 5 = 12, and the chance saved up so far is lost.
    GenerateConditionKeep keep(&logic, rule(ICE, 0, 0, 30, "", 5));
    keep.chance = 60;
    EXPECT_EQ(keep.generateElement(), ICE);
    EXPECT_EQ(keep.chance, 0);
    EXPECT_EQ(keep.nextSpawn, 12);
    EXPECT_EQ(logic.keepGenerated.at(ICE), 1);
    EXPECT_EQ(logic.elementCounts.at(ICE), 1);
    // No check ran in between to clear the first pending piece, so the two add up.
    keep.generateElement();
    EXPECT_EQ(logic.keepGenerated.at(ICE), 2);
}

TEST_F(GenerateConditionKeepTest, ExpiresAtItsMoveAndGivesTheColourBack) {
    logic.levelColors = {1, 2};
    logic.elementCounts[RED] = 0;
    // A list with one part leaves no choice, so the expected move is 4 whatever the draw gives.
    GenerateConditionKeep keep(&logic, rule(RED, 3, 6, 0, "4"));
    keep.setup();
    logic.movesLeft = 4;
    // With no piece on the board the minimum of 3 is missed, so this last check can still say yes
    // while it marks the rule as expired.
    EXPECT_TRUE(keep.isConditionOK()) << "the check that expires still runs";
    EXPECT_TRUE(keep.expired);
    EXPECT_EQ(logic.levelColors, (std::vector<AnimalTypeConfig>{1, 2, 3}));
    // The move count is still 4 here. The expired mark has to stop the rule first, or colour 3
    // would be appended again.
    EXPECT_FALSE(keep.isConditionOK());
    logic.movesLeft = 3;
    EXPECT_FALSE(keep.isConditionOK());
    EXPECT_EQ(logic.levelColors.size(), 3u) << "given back once";
}

TEST_F(GenerateConditionKeepTest, HoneyCountsItsPuddlesToo) {
    // The goal is looked up by the element's kind number.
    logic.targets.targets = {goal(161, 0, 10, 0)};
    const GenerateCondition::Element honey{2, 161};
    // With all 20 moves left no piece is due yet, so a yes can only come from the minimum.
    logic.movesLeft = 20;  // on the pace
    logic.elementCounts[honey] = 1;
    logic.elementCounts[{2, 160}] = 2;
    GenerateConditionKeep keep(&logic, rule(honey, 3, 6, 0));
    keep.setup();
    ASSERT_NE(keep.target, nullptr);
    EXPECT_FALSE(keep.isConditionOK()) << "three on the board reach the minimum";
    // Kind 160 is added to the honey's own count: 1 + 2 = 3 meets the minimum, 1 + 1 = 2 falls
    // below it.
    logic.elementCounts[{2, 160}] = 1;
    EXPECT_TRUE(keep.isConditionOK());
}

TEST_F(GenerateConditionKeepTest, HugeProbabilitySaturates) {
    GenerateConditionKeep keep(&logic, rule(RED, 3, 6, INT_MAX));
    keep.setup();
    EXPECT_TRUE(keep.isConditionOK());
    // The second check would take the sum past INT_MAX. Signed overflow is undefined in C++, so
    // the chance has to stop at the limit.
    keep.isConditionOK();
    EXPECT_EQ(keep.chance, INT_MAX);
}
