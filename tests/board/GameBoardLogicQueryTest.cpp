/*
 * Checks the questions the logic answers about a board: matches, colours, goal counts, effect
 * sides, positions, and which element to generate. Each test draws a small board as text with
 * stage.load, rows from top to bottom, then adjusts single cells through at() before asking.
 * Elements are number pairs, and the calls differ in how they write a colour: counting and
 * colour-list calls take it as a bit, so colour 3 is {1, 8}, while tryDoOrderList takes the plain
 * {1, 3}. Goals must be added and registered before the board is counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GenerateCondition.h"
#include "board/TileZOrder.h"
#include "sprites/TileSprite.h"
#include "tests/board/LogicStage.h"
#include "view/GameBoardView.h"

namespace {

// There is no SetUp, so each test loads its own board before using at(), which returns the live
// cell and lets a test change it in place.
class QueryTest : public ::testing::Test {
protected:
    GameBoardLogic* logic() { return stage.logic; }
    GameItemData* at(int row, int column) { return stage.cell(row, column); }
    // Appends a goal whose key joins the two numbers of an element, such as "1_3"; count sets how
    // much is already collected. This alone does not register the element for counting on the
    // board, which takes addToOrderList.
    void addGoal(const std::string& key, int total, int count = 0) {
        GameTarget target(key, total);
        target.count = count;
        logic()->targets.targets.push_back(target);
    }
    LogicStage stage;
};

// A condition with a fixed answer, counting how often it was asked.
class FixedCondition : public GenerateCondition {
public:
    FixedCondition(GameBoardLogic* logic, bool ok, Element element)
        : GenerateCondition(logic), ok(ok), element(element) {}
    bool isConditionOK() override {
        // Counted before answering, so a test can tell a condition that refused from one that was
        // not reached.
        ++asked;
        return ok;
    }
    Element generateElement() override { return element; }
    bool setup() override { return true; }
    bool ok;
    Element element;
    int asked = 0;
};

}  // namespace

// Judges a cell as if it held the given colour: two equal neighbours are needed in one row or one
// column. For {2, 2, 3} there is a 3 above and a 3 to the right, but the two directions are not
// added together.
TEST_F(QueryTest, QuickMatchCountsUpToTwoEachWayInOneLine) {
    stage.load(R"(
        1 2 1 4 5
        1 2 3 2 5
        0 0 0 3 6
        1 1 0 2 2
        4 3 4 2 5
    )");
    struct Case {
        int row, column, color;
        bool matches;
    };
    for (const Case& c : std::vector<Case>{
             {2, 0, 1, true},   // two above
             {2, 1, 2, true},   // two above
             {2, 2, 3, false},  // one above, one to the right: no line
             {2, 2, 1, false},  // one above across a gap of colours
             {3, 2, 1, true},   // two to the left
             {3, 2, 2, true},   // two to the right
             {2, 3, 3, false},  // the cell's own colour does not count
             {1, 3, 2, false},  // neighbours of another colour stop the run
             {2, 4, 5, true},   // one above and one below
         }) {
        // The loop reports failures from this one line, so the streamed text is what names the
        // failing case.
        EXPECT_EQ(logic()->checkMatchQuick(IntCoord{c.row, c.column, 0}, c.color), c.matches)
            << c.row << "," << c.column << " colour " << c.color;
    }
}

// The pair holds the run up and down first, then the run left and right, without the cell itself.
TEST_F(QueryTest, MaxMatchRunsStopAtChestsAndOtherColours) {
    stage.load(R"(
        3 3 0 3 chest/3
        5 1 3 1 5
        5 1 3 1 5
        5 1 cbot/3 1 5
    )");
    // Downwards two 3s count and the cbot ends the run, giving 2. Sideways there are two 3s on the
    // left and one on the right before the chest, giving 3.
    EXPECT_EQ(logic()->checkMaxMatchTimes(IntCoord{0, 2, 0}, 3), std::make_pair(2, 3));
    EXPECT_EQ(logic()->checkMaxMatchTimes(IntCoord{3, 2, 0}, 3), std::make_pair(2, 0));
    // Colour 1 has one neighbour on each side, and the two sides add up to 2.
    EXPECT_EQ(logic()->checkMaxMatchTimes(IntCoord{3, 2, 0}, 1), std::make_pair(0, 2));
}

TEST_F(QueryTest, BirdTakesTheCommonestEligibleColourLowestOnTies) {
    stage.load(R"(
        2 2 2 2 6
        5 5 5 5 6
        6 6 dand 1 1
    )");
    // Four 2s and four 5s; the three 6s lose one to a blast and one to a finished spread.
    at(0, 4)->status = ItemStatus::Blasted;
    at(1, 4)->spreadFrom = IntCoord{3, 3, 0};
    // Colours 2 and 5 tie at four cells each, and the lower number wins.
    EXPECT_EQ(logic()->getBirdEliminateColor(), 2);
    // A falling cell is not eligible, which leaves three 2s against four 5s.
    at(0, 0)->status = ItemStatus::Falling;
    EXPECT_EQ(logic()->getBirdEliminateColor(), 5);
}

// 0 stands for no colour, so callers can tell that there is nothing to take.
TEST_F(QueryTest, BirdFindsNothingOnABoardWithoutColours) {
    stage.load("_ 0B #\n");
    EXPECT_EQ(logic()->getBirdEliminateColor(), 0);
}

TEST_F(QueryTest, ColourListTakesTheLowestColourBit) {
    stage.load("1\n");
    logic()->levelColors = {1, 2, 3, 1};
    // Only the first matching entry goes: the list has two 1s and the one at the end stays.
    logic()->removeMapColor({1, 6});  // bits 1 and 2: colour 1
    EXPECT_EQ(logic()->levelColors, (std::vector<int>{2, 3, 1}));
    logic()->removeMapColor({2, 8});   // an item, not a colour
    logic()->removeMapColor({1, 1});   // bit 0 names no colour
    logic()->removeMapColor({1, 16});  // colour 4 is not in the list
    EXPECT_EQ(logic()->levelColors, (std::vector<int>{2, 3, 1}));
    // 64 is bit 6, so colour 6 is appended. The 0 on the next line has no bit set and adds
    // nothing.
    logic()->addMapColor({1, 64});
    logic()->addMapColor({1, 0});
    EXPECT_EQ(logic()->levelColors, (std::vector<int>{2, 3, 1, 6}));
}

TEST_F(QueryTest, RandomColourOfAnEmptyListIsNone) {
    stage.load("1\n");
    logic()->levelColors.clear();
    EXPECT_EQ(logic()->randomColor(), 0);
    // With a single entry the random pick has only one possible result.
    logic()->levelColors = {4};
    EXPECT_EQ(logic()->randomColor(), 4);
}

TEST_F(QueryTest, GoalElementsAreCountedOnlyWhenRegistered) {
    stage.load(R"(
        3 3 3L 1
        3[honey] 5[honey] jar 1
    )");
    addGoal("1_3", 10);
    addGoal("5_3", 5);  // honey: counted by its jars
    // Must run before the count, since only registered elements are counted.
    logic()->addToOrderList();
    // Asked with count() because operator[] would insert the key and so hide a failed
    // registration.
    EXPECT_EQ(logic()->elementCounts.count({2, 160}), 1u) << "honey jars register the puddles too";
    logic()->updateElemCountsOnBoard();
    // Two plain 3s in the top row and the one standing in honey.
    EXPECT_EQ(logic()->countsOnBoard({1, 8}), 3);  // the line piece does not count
    EXPECT_EQ(logic()->countsOnBoard({2, 161}), 1);
    EXPECT_EQ(logic()->countsOnBoard({2, 160}), 2);
    // Two cells of colour 1 are on the board, yet the answer is 0 because the element was not
    // registered.
    EXPECT_EQ(logic()->countsOnBoard({1, 2}), 0) << "colour 1 has no goal";
}

// Without collect floors a match counts wherever it happens. The panel is told what remains, not
// what was collected.
TEST_F(QueryTest, GoalCountingWithoutCollectFloorsCapsAndTellsThePanel) {
    stage.load("3 3 3\n");
    addGoal("1_3", 10, 8);
    // 8 of 10 becomes 9, so 1 remains and the answer is true. The next call adds 5, is capped at
    // 10, and answers false with 0 remaining.
    EXPECT_TRUE(logic()->tryDoOrderList(IntCoord{0, 1, 0}, {1, 3}, 1, 7, ItemStatus::Matched));
    EXPECT_FALSE(logic()->tryDoOrderList(IntCoord{0, 1, 0}, {1, 3}, 5, 7, ItemStatus::Matched));
    EXPECT_EQ(logic()->targets.targets[0].count, 10);
    auto calls = stage.form->callsOf("setTargetNumber");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].ints, (std::vector<int>{1, 3, 1, 7}));
    EXPECT_EQ(calls[1].ints, (std::vector<int>{1, 3, 0, 7}));
    EXPECT_EQ(calls[1].point, logic()->getGameItemWorldPosInView(IntCoord{0, 1, 0}));
    // No goal asks for colour 5, so the answer is false and the panel is not called again.
    EXPECT_FALSE(logic()->tryDoOrderList(IntCoord{0, 1, 0}, {1, 5}, 1, 0, ItemStatus::Matched));
    EXPECT_EQ(stage.form->count("setTargetNumber"), 2);
}

// Once the board has a collect floor, the outcome depends on the cell, on whether the animal is
// special, and on the status given as the cause.
TEST_F(QueryTest, GoalCountingOnCollectFloorLevels) {
    stage.load(R"(
        3 3L 3[coll3] 3
    )");
    addGoal("1_3", 10, 9);
    const IntCoord plain{0, 0, 0}, special{0, 1, 0}, onFloor{0, 2, 0};
    // A plain animal matched off its floor does not count; the capped count goes back to 9.
    EXPECT_FALSE(logic()->tryDoOrderList(plain, {1, 3}, 3, 0, ItemStatus::Matched));
    // The refused amount is not simply subtracted from the capped count, which would give 10 - 3 =
    // 7; the value from before the call returns.
    EXPECT_EQ(logic()->targets.targets[0].count, 9);
    EXPECT_EQ(stage.form->count("setTargetNumber"), 0);
    // Anything else of the listed causes counts.
    logic()->targets.targets[0].count = 2;
    // A line piece counts off the floor even when matched, and a plain animal counts when blasted:
    // 2 becomes 4.
    EXPECT_TRUE(logic()->tryDoOrderList(special, {1, 3}, 1, 0, ItemStatus::Matched));
    EXPECT_TRUE(logic()->tryDoOrderList(plain, {1, 3}, 1, 0, ItemStatus::Blasted));
    EXPECT_EQ(logic()->targets.targets[0].count, 4);
    // Other causes raise the count but tell nobody.
    EXPECT_FALSE(logic()->tryDoOrderList(plain, {1, 3}, 1, 0, ItemStatus::Hit));
    EXPECT_EQ(logic()->targets.targets[0].count, 5);
    // Still the two calls from the counted cases above, so the raise caused by Hit was silent.
    EXPECT_EQ(stage.form->count("setTargetNumber"), 2);
    // On its own floor a plain animal counts, but only while its sprite is on the board.
    EXPECT_FALSE(logic()->isCollectFloorCollectEnable(onFloor));
    // The floor and the colour already fit; the sprite on the Main layer is the last condition.
    stage.view->setTileSprite(onFloor, TileLayer::Main, TileSprite::create(1, 3), eng::Vec2());
    EXPECT_TRUE(logic()->isCollectFloorCollectEnable(onFloor));
    // Without a cell the question covers the board, and the one collecting cell is enough for a
    // yes.
    EXPECT_TRUE(logic()->isCollectFloorCollectEnable());
    EXPECT_TRUE(logic()->tryDoOrderList(onFloor, {1, 3}, 1, 0, ItemStatus::Matched));
    EXPECT_EQ(logic()->targets.targets[0].count, 6);
}

TEST_F(QueryTest, CollectFloorOfAnotherColourDoesNotCollect) {
    stage.load("3[coll2]\n");
    // The sprite is in place, so the differing colour is the only reason left for the refusal
    // below.
    stage.view->setTileSprite(IntCoord{0, 0, 0}, TileLayer::Main, TileSprite::create(1, 3), eng::Vec2());
    EXPECT_TRUE(logic()->isCollectFloorEnable());
    EXPECT_FALSE(logic()->isCollectFloorCollectEnable(IntCoord{0, 0, 0}));
}

// sideEffects holds one counter per side: 0 top, 1 bottom, 2 left, 3 right. The third argument
// picks the sides, with 6 meaning all four, and when adding, the last one says whether the facing
// sides of the neighbours are raised too.
TEST_F(QueryTest, EffectSidesMarkTheCellAndTheFacingSidesOfItsNeighbours) {
    stage.load(R"(
        1 1 1
        1 1 1
        1 3[lock] 1
    )");
    logic()->addItemEffectSide(1, 1, 6, true);
    const int64_t* middle = at(1, 1)->sideEffects;
    EXPECT_EQ(std::vector<int64_t>(middle, middle + 4), (std::vector<int64_t>{1, 1, 1, 1}));
    EXPECT_EQ(at(0, 1)->sideEffects[1], 1);  // above: its bottom
    EXPECT_EQ(at(2, 1)->sideEffects[0], 1);  // below: its top, locker or not
    EXPECT_EQ(at(1, 0)->sideEffects[3], 1);  // left: its right
    EXPECT_EQ(at(1, 2)->sideEffects[2], 1);  // right: its left
    // Diagonal cells share no side with the middle and stay at 0.
    EXPECT_EQ(at(0, 0)->sideEffects[3], 0);

    logic()->addItemEffectSide(2, 1, 6, true);  // a locked cell takes no effect
    EXPECT_EQ(at(2, 1)->sideEffects[1], 0);
    // Still 1, not 2: a call on a locked cell does not reach its neighbours either.
    EXPECT_EQ(at(1, 1)->sideEffects[1], 1);

    logic()->addItemEffectSide(0, 0, 5, false);  // left and right, no neighbours
    EXPECT_EQ(at(0, 0)->sideEffects[2], 1);
    EXPECT_EQ(at(0, 0)->sideEffects[3], 1);
    EXPECT_EQ(at(0, 1)->sideEffects[2], 0);
    logic()->addItemEffectSide(7, 7, 6, true);  // off the board: nothing, no crash
}

TEST_F(QueryTest, LoweringEffectSidesClearsTheHelpMapOfQuietCells) {
    stage.load("1 1\n1 1\n");
    // Filled with 5 so that a 0 found later must have been written by the call under test.
    logic()->effectHelpMap.assign(2, std::vector<int>(2, 5));
    // A cell whose four counters are all 0 is left alone, so repeated lowering does not push it
    // below 0.
    logic()->subItemEffectSide(0, 0, 6, true);  // all counters 0: nothing at all
    EXPECT_EQ(at(0, 1)->sideEffects[2], 0);
    EXPECT_EQ(logic()->effectHelpMap[0][1], 5);

    // 3 covers the right side, so the facing left side of (0, 1) rises with it.
    logic()->addItemEffectSide(0, 0, 3, true);
    at(1, 1)->matchSign = 4;
    logic()->subItemEffectSide(0, 0, 3, true);
    EXPECT_EQ(at(0, 0)->sideEffects[3], 0);
    EXPECT_EQ(at(0, 1)->sideEffects[2], 0);
    EXPECT_EQ(logic()->effectHelpMap[0][0], 0);
    EXPECT_EQ(logic()->effectHelpMap[0][1], 0);
    EXPECT_EQ(logic()->effectHelpMap[1][1], 5);

    // 1 covers the bottom. Lowering all four sides then brings the bottom from 1 back to 0 and
    // takes the top from 0 to -1. The facing side of (0, 1) drops as well, although the last
    // argument is false.
    logic()->addItemEffectSide(0, 0, 1, false);
    logic()->subItemEffectSide(0, 0, 6, false);  // may go below 0 on sides that held nothing
    EXPECT_EQ(at(0, 0)->sideEffects[0], -1);
    EXPECT_EQ(at(0, 0)->sideEffects[1], 0);
    EXPECT_EQ(at(0, 1)->sideEffects[2], -1);
}

TEST_F(QueryTest, SwapEffectSidesGoAroundMatchedCellsWithoutLockers) {
    stage.load(R"(
        1 1 1
        1 1 1[lock]
    )");
    at(0, 1)->matchSign = 2;
    // This cell is matched too, but its locker keeps it from marking itself or the right side of
    // (1, 1).
    at(1, 2)->matchSign = 2;
    logic()->countItemEffectSideForSwap();
    EXPECT_EQ(at(0, 1)->sideEffects[0], 1);
    EXPECT_EQ(at(0, 0)->sideEffects[3], 1);
    EXPECT_EQ(at(0, 2)->sideEffects[2], 1);
    EXPECT_EQ(at(1, 1)->sideEffects[0], 1);
    EXPECT_EQ(at(1, 2)->sideEffects[0], 0);  // locked
    EXPECT_EQ(at(1, 1)->sideEffects[3], 0);

    logic()->clearItemEffect();
    for (GameItemData* cell : logic()->book.items)
        EXPECT_EQ(std::vector<int64_t>(cell->sideEffects, cell->sideEffects + 4), std::vector<int64_t>(4, 0));
}

TEST_F(QueryTest, MatchCoordsShareTheSign) {
    stage.load("1 1 1\n1 1 1\n");
    at(0, 0)->matchSign = 3;
    at(1, 2)->matchSign = 3;
    EXPECT_EQ(logic()->getMatchCoords(IntCoord{0, 0, 0}),
              (std::vector<IntCoord>{IntCoord{0, 0, 0}, IntCoord{1, 2, 0}}));
    // The four cells left without a sign share the same default value, so they count as one group.
    EXPECT_EQ(logic()->getMatchCoords(IntCoord{0, 1, 0}).size(), 4u);
    EXPECT_TRUE(logic()->getMatchCoords(IntCoord{5, 5, 0}).empty());
}

// An empty list of positions is valid, and one bad position spoils a list. A # cell is visible but
// not used, so the walk that skips unused cells meets 5 of the 6.
TEST_F(QueryTest, PositionsAndWalks) {
    stage.load("1 # 1\n1 ing 1\n");
    EXPECT_TRUE(logic()->isPosValid(1, 2));
    EXPECT_FALSE(logic()->isPosValid(2, 0));
    EXPECT_FALSE(logic()->isPosValid(IntCoord{0, 0, 1}));
    EXPECT_TRUE(logic()->isPosValid(std::vector<IntCoord>{}));
    EXPECT_FALSE(logic()->isPosValid(std::vector<IntCoord>{IntCoord{0, 0, 0}, IntCoord{0, 3, 0}}));
    EXPECT_TRUE(logic()->isGridVisible(IntCoord{0, 1, 0}));
    EXPECT_FALSE(logic()->isGridVisibleAndUsed(IntCoord{0, 1, 0}));
    int used = 0;
    logic()->forEachItems([&used](GameItemData*) { ++used; }, false);
    EXPECT_EQ(used, 5);
    EXPECT_EQ(logic()->getIngredientsOnScreen(), 1);
    EXPECT_EQ(logic()->getItemAmountByItemType(Tile::Animal), 4);
    EXPECT_TRUE(logic()->isItemAllStable());
    at(1, 1)->status = ItemStatus::Falling;
    EXPECT_FALSE(logic()->isItemAllStable());
}

TEST_F(QueryTest, WorldPositionFollowsTheCellGrid) {
    stage.load("1 1\n1 1\n1 1\n");
    // Cells are 70 wide with a margin of 6, and the centre is half a cell in. y grows upwards
    // while rows grow downwards, so row 0 of three has its centre at 2.5 cells: (111, 181).
    const eng::Vec2 inContent(1.5f * 70 + 6, 2.5f * 70 + 6);
    EXPECT_EQ(stage.view->getGameItemPosInView(IntCoord{0, 1, 0}), inContent);
    EXPECT_EQ(logic()->getGameItemWorldPosInView(IntCoord{0, 1, 0}), stage.view->convertToWorld(inContent));
    // Without a view the position falls back to a default Vec2 instead of failing.
    logic()->view = nullptr;
    EXPECT_EQ(logic()->getGameItemWorldPosInView(IntCoord{0, 1, 0}), eng::Vec2());
}

TEST_F(QueryTest, GunRotationByFlag) {
    stage.load("1\n");
    for (auto [flag, rotation] : std::vector<std::pair<int, int>>{{0, 0}, {1, -1}, {2, 1}, {4, 0}}) {
        logic()->gunRotationFlag = flag;
        EXPECT_EQ(logic()->getGunRotation(), rotation) << flag;
    }
    logic()->gunRotationFlag = 3;
    // Flag 3 may turn either way, so only the size of the answer is checked, over repeated calls.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(std::abs(logic()->getGunRotation()), 1);
}

// The list is walked in order and stops at the first condition that holds, so order decides
// between two that would both agree.
TEST_F(QueryTest, GenerationAsksTheConditionsInOrderUntilOneHolds) {
    stage.load("1\n");
    auto* no = new FixedCondition(logic(), false, {1, 2});
    auto* yes = new FixedCondition(logic(), true, {2, 13});
    auto* later = new FixedCondition(logic(), true, {1, 4});
    logic()->generateConditions[3] = {no, yes, later};
    EXPECT_TRUE(logic()->isConditionOK(3));
    EXPECT_EQ(logic()->generateElement(3), std::make_pair(2, 13));
    // Neither of the two calls above went past the second condition.
    EXPECT_EQ(later->asked, 0);
    EXPECT_FALSE(logic()->isConditionOK(4));
    // No list exists under 4, and {0, 0} is the answer for no element.
    EXPECT_EQ(logic()->generateElement(4), std::make_pair(0, 0));
}

TEST_F(QueryTest, BlockingRecheckRaisesTheFlagOnlyOnChange) {
    stage.load("1 1[lock]\n");
    // Lowered by hand after loading, so the check sees only what the recheck itself does. The
    // locker was already accounted for, so nothing changes.
    logic()->blockersChanged = false;
    logic()->checkItemBlock();
    EXPECT_FALSE(logic()->blockersChanged);
    at(0, 0)->insert(Tile::Locker);
    logic()->checkItemBlock(IntCoord{0, 0, 0});
    EXPECT_TRUE(logic()->blockersChanged);
    EXPECT_TRUE(at(0, 0)->blocked);
    // A position off the board must simply be ignored.
    logic()->checkItemBlock(IntCoord{4, 4, 0});
}
