/*
 * Drives the destroy pass by hand, one update per frame, and checks how marked cells and queued
 * records turn into emptied cells, target counts and follow-up effects. A mark on a cell becomes a
 * record in the Destroy list; the record counts down over later updates, and its end empties the
 * cell and asks for a falling check. Other tests append records themselves to reach one handler
 * directly. The return value of update tells whether something was still active, so a stray mark
 * or record would keep the board from resting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/GameBoardEvent.h"
#include "resolve/DestroyItemLogic.h"
#include "tests/resolve/MatchBoard.h"

namespace {

using T = GameItemActionType;

// Returns the list itself and not a snapshot, so a call after an update shows the records that are
// left.
const GameBoardActionArray::List& destroyList(const MatchBoard& board) {
    return board.logic->actions.list(GameBoardActionArray::Destroy);
}

TEST(DestroyItemLogic, IdleBoardReportsNothing) {
    MatchBoard board("1 2\n3 4");
    EXPECT_FALSE(DestroyItemLogic::update(board.logic));
    EXPECT_TRUE(destroyList(board).empty());
}

// Decision frame, then 12 down to -1 over 13 frames, emptied on the frame after.
TEST(DestroyItemLogic, MatchedItemIsCountedAndEmptiedOnTheFourteenthFrame) {
    MatchBoard board("1 3\n2 4");
    // The target counts upwards: removing the piece of colour 3 brings its count to 1 out of 5.
    board.logic->targets.targets.emplace_back("1_3", 5);
    board.at(0, 1)->addItemStatus(ItemStatus::Matched);
    EXPECT_TRUE(DestroyItemLogic::update(board.logic));
    // The mark changes from Matched to Hit in the same update that creates the record, which keeps
    // the piece from being counted again on later frames.
    EXPECT_EQ(board.at(0, 1)->status, ItemStatus::Hit);
    EXPECT_EQ(board.logic->targets.targets[0].count, 1);
    ASSERT_EQ(destroyList(board).size(), 1u);
    const GameBoardActionDataSet* record = destroyList(board).front();
    EXPECT_EQ(record->type, T::DeletedByMatch);
    EXPECT_EQ(record->value, 3);
    EXPECT_TRUE(record->keepBoard);
    for (int frame = 1; frame <= 13; ++frame) {
        EXPECT_TRUE(DestroyItemLogic::update(board.logic));
        ASSERT_EQ(board.at(0, 1)->kind, Tile::Animal) << frame;
    }
    // Cleared just before the last update, so the flag can only have been set by the emptying of
    // the cell.
    board.logic->needCheckFalling = false;
    EXPECT_TRUE(DestroyItemLogic::update(board.logic));
    EXPECT_TRUE(board.at(0, 1)->vacant);
    EXPECT_EQ(board.at(0, 1)->kind, 0);
    EXPECT_TRUE(board.logic->needCheckFalling) << "the emptied cell marks the board dirty";
    EXPECT_TRUE(destroyList(board).empty());
    EXPECT_FALSE(DestroyItemLogic::update(board.logic));
    // Only the marked cell is touched; it is counted once.
    EXPECT_EQ(board.at(0, 0)->kind, Tile::Animal);
    EXPECT_EQ(board.logic->targets.targets[0].count, 1);
}

TEST(DestroyItemLogic, MarkedSpecialGetsARecordAndIsSetOff) {
    MatchBoard board("3L 1");
    board.at(0, 0)->addItemStatus(ItemStatus::Matched);
    DestroyItemLogic::update(board.logic);
    ASSERT_EQ(destroyList(board).size(), 1u);
    EXPECT_EQ(destroyList(board).front()->value, 3);
    const auto& effects = board.logic->actions.list(GameBoardActionArray::Special);
    // The marked line piece yields two records: one in the Destroy list for its removal and one in
    // the Special list for its effect, starting from its own cell.
    ASSERT_EQ(effects.size(), 1u) << "the line goes off";
    EXPECT_EQ(effects.front()->type, GameItemActionType::BombSpecialLine);
    EXPECT_EQ(effects.front()->from, (IntCoord{0, 0, 0}));
    EXPECT_TRUE(board.at(0, 0)->bombed);
}

TEST(DestroyItemLogic, CellsUnderChestOrCrystalBottleAreLeftAlone) {
    MatchBoard board("3[cbot] 2");
    board.at(0, 0)->addItemStatus(ItemStatus::Matched);
    // The covered cell keeps its Matched mark, yet the pass reports no activity; otherwise such a
    // cell would keep the board busy.
    EXPECT_FALSE(DestroyItemLogic::update(board.logic));
    EXPECT_EQ(board.at(0, 0)->status, ItemStatus::Matched);
    EXPECT_TRUE(destroyList(board).empty());
}

TEST(DestroyItemLogic, BatteryChargesOnceForTwoRemovals) {
    MatchBoard board("1 1 bat/1(1)\n2 3 4");
    int broken = 0;
    // The callback holds a reference to a local variable, so it has to be cancelled before the
    // test ends.
    GameBoardEvent::regist(GameBoardEvent::EVENT_ITEM_BROKEN, [&broken](GameBoardEvent*) { ++broken; });
    DestroyItemLogic::chargeBattery(board.logic, {0, 0, 0});
    DestroyItemLogic::chargeBattery(board.logic, {0, 1, 0});
    GameBoardEvent::cancel(GameBoardEvent::EVENT_ITEM_BROKEN);
    EXPECT_EQ(broken, 2);
    // The battery starts at 1. The first removal takes it to 0, and the second still sends its
    // broken event but finds nothing left to charge, hence one record for two events.
    EXPECT_EQ(board.at(0, 2)->property.values.at(0), 0);
    ASSERT_EQ(destroyList(board).size(), 1u);
    const GameBoardActionDataSet* charge = destroyList(board).front();
    EXPECT_EQ(charge->type, T::Break);
    EXPECT_EQ(charge->from, (IntCoord{0, 2, 0}));
    // The record points from the battery to the removed piece. That piece is two cells away, so
    // the battery reacts to colour here and not to being next to it.
    EXPECT_EQ(charge->to, (IntCoord{0, 0, 0}));
    EXPECT_EQ(charge->kind, Tile::Battery);
    // Another colour charges nothing.
    DestroyItemLogic::chargeBattery(board.logic, {1, 0, 0});
    EXPECT_EQ(destroyList(board).size(), 1u);
}

TEST(DestroyItemLogic, BirdsOwnColourSpreadRecordKeepsTheBird) {
    MatchBoard board("0B 2");
    for (IntCoord from : {IntCoord{0, 0, 0}, IntCoord{0, 1, 0}}) {
        // Both records name the bird's cell as their second position. In the first one the source
        // is that same cell, which must leave the bird in place; the second empties (0,1).
        GameBoardActionDataSet* record = GameBoardActionDataSet::create(
            T::BombSpecialColor_ItemDeleted, 0, std::vector<IntCoord>{from, IntCoord{0, 0, 0}});
        // Set by hand, so the records do not start with the empty status of a new one.
        record->status = "kAnimal";
        board.logic->actions.append(GameBoardActionArray::Destroy, record);
    }
    for (int i = 0; i < 4 && !destroyList(board).empty(); ++i) DestroyItemLogic::update(board.logic);
    EXPECT_TRUE(destroyList(board).empty());
    EXPECT_EQ(board.at(0, 0)->specialType, SpecialType::Bird);
    EXPECT_TRUE(board.at(0, 1)->vacant);
}

// Without a rabbit-hat animation to wait for, the collection still ends.
TEST(DestroyItemLogic, IngredientCollectionWithoutRabbitHatCompletes) {
    MatchBoard board("ing(1)\n2");
    board.logic->targets.targets.emplace_back("4_9", 2);
    board.logic->actions.append(
        GameBoardActionArray::Destroy,
        GameBoardActionDataSet::create(T::CollectIngredient, GameBoardActionDataSet::NO_TIMEOUT,
                                       std::vector<IntCoord>{IntCoord{0, 0, 0}}));
    // The record has no timeout, so its end has to come from the handler, within three updates at
    // most.
    for (int i = 0; i < 3 && !destroyList(board).empty(); ++i) DestroyItemLogic::update(board.logic);
    EXPECT_TRUE(destroyList(board).empty());
    EXPECT_TRUE(board.at(0, 0)->vacant);
    EXPECT_EQ(board.logic->targets.targets[0].count, 1);
}

// A bird pair's wave marks its cells when its record ends; a cell that another
// hit emptied meanwhile has nothing left to destroy. Nothing refills a cell of
// this row, so a mark there would be counted as activity in every frame.
TEST(DestroyItemLogic, WaveRecordMarksOnlyACellThatStillHoldsAnItem) {
    struct Case {
        const char* board;
        GameItemStatusType status;
    };
    const Case cases[] = {
        {"1 2 3", ItemStatus::Blasted},
        {"1 . 3", ItemStatus::None},
    };
    for (const Case& c : cases) {
        MatchBoard board(c.board);
        board.logic->actions.append(GameBoardActionArray::Destroy,
                                    GameBoardActionDataSet::create(T::BombSpecialColorColor_ItemDeleted, 1,
                                                                   std::vector<IntCoord>{{0, 1, 0}}));
        // New, then two counted frames, then done: the handler marks the cell and removes the record.
        for (int i = 0; i < 4 && !destroyList(board).empty(); ++i) DestroyItemLogic::update(board.logic);
        ASSERT_TRUE(destroyList(board).empty()) << c.board;
        EXPECT_EQ(board.at(0, 1)->status, c.status) << c.board;
        if (c.status == ItemStatus::None) {
            // A mark left on the hole would make this update report activity, and settle would not
            // come to rest either.
            EXPECT_FALSE(DestroyItemLogic::update(board.logic)) << "an empty cell is no activity";
            EXPECT_TRUE(board.settle()) << "the board comes to rest with its hole";
        }
    }
}

TEST(DestroyItemLogic, UnlistedTypeIsLeftToItsOwner) {
    MatchBoard board("1");
    GameBoardActionDataSet* record =
        GameBoardActionDataSet::create(T::Score, 3, std::vector<IntCoord>{{0, 0, 0}});
    board.logic->actions.append(GameBoardActionArray::Destroy, record);
    // Eight updates are well past the countdown of 3, so a pass that handled this type would have
    // started or removed the record by now. It must stay untouched, even with its status still
    // empty.
    for (int i = 0; i < 8; ++i) DestroyItemLogic::update(board.logic);
    EXPECT_TRUE(board.logic->actions.contains(record));
    EXPECT_TRUE(record->status.empty());
}

TEST(DestroyItemLogic, RecordOffTheBoardOnlyEnds) {
    MatchBoard board("1");
    board.logic->actions.append(
        GameBoardActionArray::Destroy,
        GameBoardActionDataSet::create(T::DeletedByMatch, 1, std::vector<IntCoord>{{5, 5, 0}}));
    for (int i = 0; i < 5; ++i) DestroyItemLogic::update(board.logic);
    EXPECT_TRUE(destroyList(board).empty());
    EXPECT_EQ(board.at(0, 0)->kind, Tile::Animal);
}

}  // namespace
