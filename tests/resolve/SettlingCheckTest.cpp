/*
 * Covers what happens after pieces land. Cells marked as fallen are queued for a match check and
 * lose the mark, each landing plays a sound, and a whole page can be searched for lines without
 * any move having been made. The bounce reads the landed mark before the queueing step clears it,
 * so the two steps depend on their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resolve/ItemHalfStableCheckLogic.h"
#include "tests/resolve/MatchBoard.h"

namespace {

TEST(ItemHalfStableCheckLogic, LandedCellsAreQueuedEvenOffThePage) {
    MatchBoard board("1 2\n3 4\n5 6");
    // The page shows rows 0 and 1, which leaves the cell at (2,1) outside it.
    board.logic->book.view.size = IntSize{2, 2};
    board.logic->book.make_view(IntCoord{0, 0, 0});
    // A landing goes through the status changer, which puts the cell on the board's changed cells.
    board.at(2, 1)->addItemStatus(ItemStatus::FallEnded);
    // The result speaks for the page alone; the off-page cell is queued all the same, as the queue
    // below shows.
    EXPECT_FALSE(ItemHalfStableCheckLogic::checkAllMap(board.logic)) << "only an off-page cell landed";
    board.at(0, 1)->addItemStatus(ItemStatus::FallEnded);
    EXPECT_TRUE(ItemHalfStableCheckLogic::checkAllMap(board.logic));
    // The second check adds to the queue and keeps the earlier entry, so the cells stand in the
    // order they landed.
    EXPECT_EQ(board.logic->matchCheckQueue, (std::vector<IntCoord>{{2, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(board.at(0, 1)->status, ItemStatus::None);
    EXPECT_EQ(board.at(2, 1)->status, ItemStatus::None);
}

TEST(ItemHalfStableCheckLogic, OneLandingSoundPerLandedCell) {
    // The sound number follows the combo and stops at 5, so a combo of 7 plays land5.
    const std::pair<int, const char*> cases[] = {{0, "sounds/battle_normal_land0.mp3"},
                                                 {3, "sounds/battle_normal_land3.mp3"},
                                                 {7, "sounds/battle_normal_land5.mp3"}};
    for (const auto& c : cases) {
        MatchBoard board("1 2 3 4\n5 6 1 2");
        board.logic->comboCount = c.first;
        for (int col = 0; col < 4; ++col) board.at(1, col)->status = ItemStatus::FallEnded;
        ItemHalfStableCheckLogic::checkElasticAnimation(board.logic);
        EXPECT_EQ(MatchBoard::sounds(), std::vector<std::string>(4, c.second));
        // The bounce leaves the status for the next frame's queueing.
        EXPECT_EQ(board.at(1, 0)->status, ItemStatus::FallEnded);
    }
}

TEST(ItemHalfStableCheckLogic, WholePageCheckWithoutAMove) {
    MatchBoard quiet("1 2 1\n2 1 2");
    EXPECT_FALSE(ItemHalfStableCheckLogic::checkAllMapWithNoMove(quiet.logic));
    for (GameItemData* cell : quiet.logic->book.items) {
        // Without a line the check must leave no trace on the cells.
        EXPECT_EQ(cell->matchSign, 0);
        EXPECT_EQ(cell->status, ItemStatus::None);
    }

    MatchBoard lined("1 2 1\n3 3 3");
    EXPECT_TRUE(ItemHalfStableCheckLogic::checkAllMapWithNoMove(lined.logic));
    // The three 3s of the bottom row are marked, yet no match group is built from them.
    EXPECT_EQ(lined.marks(), "- - -\nx x x\n");
    EXPECT_TRUE(lined.logic->matchGroups.empty());
}

}  // namespace
