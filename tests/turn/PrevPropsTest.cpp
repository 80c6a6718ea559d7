/*
 * Checks how the booster counts kept in GameData become action records in the settled turn.
 * PrevPropsState::play() reads the counts, queues one record on the Main list for each booster it
 * can apply, lowers the counts and the DcUtil statistics accordingly, and returns the number of
 * records. The board itself changes later, when the records are played. Some tests call play()
 * directly and inspect the queue; others start from logic->usePrevProps and run frames until the
 * board settles, which also covers the callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "board/GameItemActionType.h"
#include "online/DcUtil.h"
#include "player/GameData.h"
#include "tests/support/TeachFixture.h"
#include "tests/turn/BoosterStage.h"
#include "turn/FallingMatchState.h"
#include "turn/PrevPropsState.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;

// Twelve plain pieces, no line; (2,2)-(2,3) is a move.
const char* const BOARD = R"(
    1 2 3 1
    2 3 1 2
    3 1 2 1
)";

class PrevPropsTest : public BoosterStage {
protected:
    void SetUp() override {
        BoosterStage::SetUp();
        load(BOARD);
    }

    PrevPropsState* state() const { return machine->fallingMatchState->stableMachine->prevPropsState; }
    // A reference to the live map, so assigning to it replaces the counts for the whole game data.
    // Reading an absent id with [] inserts it with 0.
    std::map<int, int>& counts() { return GameData::getInstance()->prevProps; }

    // Copies the pointers and not the records, so take a new list after actions.clear().
    std::vector<Record*> queued() {
        const GameBoardActionArray::List& main = list(GameBoardActionArray::Main);
        return {main.begin(), main.end()};
    }

    int specials() const {
        int n = 0;
        logic->forEachItems([&n](GameItemData* cell) { n += cell->specialType != SpecialType::None; }, true);
        return n;
    }
};

// Two of 10022 and one of 10023 give two birds and a wrap, whose ints are {0, 3}, {1, 3} and {2,
// 3}.
TEST_F(PrevPropsTest, RecordsCarryTheirIndexAndTheTotalOnDifferentCells) {
    counts() = {{10022, 2}, {10023, 1}};
    ASSERT_EQ(state()->play(), 3);
    std::vector<Record*> records = queued();
    ASSERT_EQ(records.size(), 3u);
    const TileConst kinds[] = {Tile::Bird, Tile::Bird, Tile::Wrap};
    std::vector<IntCoord> cells;
    for (int i = 0; i < 3; ++i) {
        const Record* record = records[static_cast<size_t>(i)];
        EXPECT_EQ(record->type, T::ItemTransform);
        EXPECT_EQ(record->kind, kinds[i]);
        EXPECT_EQ(record->ints, (std::vector<int32_t>{i, 3}));
        EXPECT_FALSE(record->timed);
        EXPECT_TRUE(record->callback);
        cells.push_back(record->from);
        // The cell is still a plain piece while its record waits, so the choice of cells cannot
        // rely on the board to rule out one already taken.
        EXPECT_TRUE(at(record->from.row, record->from.column)->isNormalAnimal());
    }
    // std::unique compares neighbours only, so the cells are sorted first; it then returns the end
    // just when no cell was picked twice.
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end());
    EXPECT_EQ(counts()[10022], 0);
    EXPECT_EQ(counts()[10023], 0);
    EXPECT_EQ(DcUtil::levelInfo.standby_props3, 2);
    EXPECT_EQ(DcUtil::levelInfo.standby_props1, 1);
    EXPECT_TRUE(logic->propInUse);
}

TEST_F(PrevPropsTest, MoveBoostersComeBeforePieceBoosters) {
    // The map sorts its keys, so the order written here does not reach play(). 10003 gives five
    // moves, 10020 gives three, and 10021 turns a piece into a line in either direction.
    counts() = {{10021, 1}, {10003, 1}, {10020, 1}};
    ASSERT_EQ(state()->play(), 3);
    std::vector<Record*> records = queued();
    EXPECT_EQ(records[0]->type, T::AddStep);
    EXPECT_EQ(records[0]->count, 5);
    EXPECT_EQ(records[1]->type, T::AddStep);
    EXPECT_EQ(records[1]->count, 3);
    EXPECT_EQ(records[2]->type, T::ItemTransform);
    EXPECT_TRUE(records[2]->kind == Tile::Line || records[2]->kind == Tile::Column);
    EXPECT_TRUE(records[0]->from.isnpos()) << "moves go to no cell";
}

TEST_F(PrevPropsTest, ExtraMovesAndTheLevelCounterShareOneCounter) {
    counts() = {{10020, 1}, {10023, 1}, {10021, 1}};
    state()->play();
    // 10020 and 10023 each add one to standby_props1, which makes 2, while 10021 counts in
    // standby_props2.
    EXPECT_EQ(DcUtil::levelInfo.standby_props1, 2);
    EXPECT_EQ(DcUtil::levelInfo.standby_props2, 1);
}

TEST_F(PrevPropsTest, NothingIsAppliedDuringATutorial) {
    counts() = {{10003, 1}, {10022, 1}};
    ASSERT_TRUE(m3test::startOneStepTutorial());
    EXPECT_EQ(state()->play(), 0);
    EXPECT_TRUE(logic->actions.empty());
    EXPECT_EQ(counts()[10003], 1);
    EXPECT_EQ(counts()[10022], 1);
    EXPECT_FALSE(logic->propInUse);
}

TEST_F(PrevPropsTest, CountsOfZeroOrBelowAndUnknownBoostersAreLeftAlone) {
    counts() = {{10004, 2}, {10022, 0}, {10023, -1}};
    EXPECT_EQ(state()->play(), 0);
    // Comparing the whole map also shows that play() added no entries of its own.
    EXPECT_EQ(counts(), (std::map<int, int>{{10004, 2}, {10022, 0}, {10023, -1}}));
    EXPECT_EQ(DcUtil::levelInfo.props1, 0);
}

TEST_F(PrevPropsTest, PieceBoosterWithoutAFreePieceKeepsItsCountForALaterTurn) {
    // The 1 at (0,0) is the one plain piece. The moves need no cell, so they and one bird are
    // applied, and the second bird's count stays.
    load("1 2W 1W\n2W 0B 3L\n");
    counts() = {{10022, 2}, {10003, 1}};
    ASSERT_EQ(state()->play(), 2) << "moves and one bird";
    EXPECT_EQ(counts()[10022], 1);
    EXPECT_EQ(counts()[10003], 0);
    // The queued records are dropped unplayed, so (0,0) is still plain and has to be made special
    // by hand.
    logic->actions.clear();
    at(0, 0)->specialType = SpecialType::Wrap;
    at(0, 1)->specialType = SpecialType::Wrap;
    EXPECT_EQ(state()->play(), 0) << "still no free piece";
    EXPECT_EQ(counts()[10022], 1);
    at(0, 1)->specialType = SpecialType::None;
    EXPECT_EQ(state()->play(), 1);
    EXPECT_EQ(queued().front()->from, (IntCoord{0, 1}));
    EXPECT_EQ(counts()[10022], 0);
}

TEST_F(PrevPropsTest, LevelApplyingThemGetsItsMovesAndPiecesAndOneCallback) {
    counts() = {{10003, 1}, {10022, 1}, {10023, 2}};
    const int movesLeft = logic->movesLeft;
    int calls = 0;
    logic->usePrevProps([&calls]() { ++calls; });
    EXPECT_EQ(calls, 0) << "the records are still playing";
    ASSERT_TRUE(settles());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(logic->movesLeft, movesLeft + 5);
    // One bird from 10022 and two wraps from 10023.
    EXPECT_EQ(specials(), 3);
    EXPECT_TRUE(logic->actions.empty());
    // A later settled turn finds the counts used up and runs nothing again.
    logic->moveRulesPending = true;
    logic->setNeedCheckFalling(true);
    ASSERT_TRUE(settles());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(logic->movesLeft, movesLeft + 5);
}

TEST_F(PrevPropsTest, WithNothingToApplyTheCallbackRunsAtOnce) {
    int calls = 0;
    // No counts are set here, so the test rests on the map being empty when it starts.
    logic->usePrevProps([&calls]() { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(settles());
    EXPECT_EQ(calls, 1);
}

TEST_F(PrevPropsTest, LeftoverCountsApplyInTheNextSettledTurnAfterAMove) {
    load("1W 2W 1W\n2W 0B 3L\n");
    counts() = {{10022, 1}};
    logic->usePrevProps(nullptr);
    ASSERT_TRUE(settles());
    EXPECT_EQ(counts()[10022], 1) << "no free piece yet";
    at(0, 0)->specialType = SpecialType::None;
    // The pending flag and the fall check together bring on another settled turn without a real
    // swap.
    logic->moveRulesPending = true;
    logic->setNeedCheckFalling(true);
    ASSERT_TRUE(settles());
    EXPECT_EQ(counts()[10022], 0);
    EXPECT_EQ(at(0, 0)->specialType, SpecialType::Bird);
}

}  // namespace
