#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "os/Seam.h"
#include "resolve/RefreshItemLogic.h"
#include "resolve/SwapItemLogic.h"
#include "tests/board/ReadyLines.h"
#include "tests/resolve/SwapBoard.h"

namespace {

// No neighbouring swap of this board lines up three.
const char* const DEAD_BOARD =
    "1 2 3 4\n"
    "3 4 1 2\n"
    "1 2 3 4\n"
    "3 4 1 2\n";

// Brute force: does any neighbouring pair, tried both ways, make a match?
bool anyMove(GameBoardLogic* logic, const std::vector<GameItemData*>& cells) {
    for (GameItemData* cell : cells) {
        if (!cell) continue;
        for (IntCoord step : {IntCoord{0, 1, 0}, IntCoord{1, 0, 0}, IntCoord{0, -1, 0}, IntCoord{-1, 0, 0}}) {
            IntCoord other = cell->coord + step;
            if (!logic->book.get(other)) continue;
            if (SwapItemLogic::trySwap(logic, SwapItemLogic::Pair{cell->coord, other}, true) >= 2)
                return true;
        }
    }
    return false;
}

bool anyMove(GameBoardLogic* logic) {
    return anyMove(logic, logic->book.view.items);
}

std::vector<int> sortedColors(GameBoardLogic* logic) {
    std::vector<int> colors;
    for (GameItemData* cell : logic->book.view.items) colors.push_back(cell ? cell->property.color : -1);
    std::sort(colors.begin(), colors.end());
    return colors;
}

class RefreshItemLogicTest : public ::testing::Test {
protected:
    void TearDown() override { sys::Seam::reset(); }
};

}  // namespace

TEST_F(RefreshItemLogicTest, DeadBoardTestAgreesWithEveryPairTried) {
    const char* const boards[] = {
        DEAD_BOARD,
        "1 2 1\n3 1 4",   // one move in the middle column
        "1 1 2 1",        // a single row with a move
        "1 2 3",          // a single row without one
        "1\n1\n2\n1",     // a single column with a move
        "1B 2\n3 4",      // a bird pairs with anything
        "1 2\n# 1\n1 3",  // a missing cell in the way
        "1 2 3 4\n3 4 1 2\n1 2 3 1\n3 4 1 1",
        "1 2 1[lock] 1\n2 1 2 2",              // a locked piece stands in the line but does not move
        "1 2 1[fur1] 1\n3 1 2 4",              // a furball keeps its cell out of the line
        "lamp/1[chest] 2 1 1\n2 1 3 4",        // a lamp may swap under its chest
        "1 2 1 1\n3 4 5 6\n3 4 5 6\n1 3 6 1",  // the move only off the top rows
    };
    for (const char* notation : boards) {
        for (bool narrowView : {false, true}) {
            SwapBoard board(notation);
            ASSERT_TRUE(board.ok()) << board.error;
            GameItemBook& book = board.logic->book;
            // A view of the lower rows only: a cell above it is rated in full.
            if (narrowView && book.size.height > 2) {
                book.view.size = IntSize{book.size.width, book.size.height - 2};
                book.make_view(IntCoord{2, 0, 0});
            }
            EXPECT_EQ(RefreshItemLogic::checkNeedRefresh(board.get()), !anyMove(board.get()))
                << notation << (narrowView ? " (lower rows in view)" : "");
            EXPECT_EQ(RefreshItemLogic::checkNeedRefresh(board.get(), book.items),
                      !anyMove(board.get(), book.items))
                << notation << (narrowView ? " (lower rows in view)" : "") << ", every cell of the board";
        }
    }
}

TEST_F(RefreshItemLogicTest, EmptyCellListIsDeadAndGivenCellsAreTheOnlyOnesTried) {
    SwapBoard board("2 1 1\n1 3 4");
    ASSERT_TRUE(board.ok());
    EXPECT_TRUE(RefreshItemLogic::checkNeedRefresh(board.get(), std::vector<GameItemData*>{}));
    // The move is (0,0) with (1,0): the cell at (0,0) finds it, (1,1) does not.
    EXPECT_FALSE(
        RefreshItemLogic::checkNeedRefresh(board.get(), std::vector<GameItemData*>{board.cell(0, 0)}));
    EXPECT_TRUE(RefreshItemLogic::checkNeedRefresh(board.get(), std::set<GameItemData*>{board.cell(1, 1)}));
}

TEST_F(RefreshItemLogicTest, ShuffleOfADeadBoardGivesAMoveAndNoLineWithTheSamePieces) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        sys::Seam::seedAll(seed);
        SwapBoard board(DEAD_BOARD);
        ASSERT_TRUE(board.ok());
        ASSERT_TRUE(RefreshItemLogic::checkNeedRefresh(board.get()));
        std::vector<int> before = sortedColors(board.get());
        ASSERT_TRUE(RefreshItemLogic::tryRefresh(board.get())) << "seed " << seed;
        EXPECT_FALSE(RefreshItemLogic::checkNeedRefresh(board.get()));
        EXPECT_EQ(readyLines(*board.get()), 0);
        EXPECT_EQ(sortedColors(board.get()), before);
    }
}

// A clock that does not move between attempts must not make every attempt draw
// the same arrangement.
TEST_F(RefreshItemLogicTest, FrozenClockStillFindsAnArrangement) {
    for (int64_t micros = 1000; micros <= 20000; micros += 1000) {
        sys::Seam::freezeClock(micros);
        SwapBoard board(DEAD_BOARD);
        ASSERT_TRUE(board.ok());
        EXPECT_TRUE(RefreshItemLogic::tryRefresh(board.get())) << micros;
        EXPECT_FALSE(RefreshItemLogic::checkNeedRefresh(board.get()));
    }
}

TEST_F(RefreshItemLogicTest, UnshuffleableBoardsAreLeftAsTheyWere) {
    const char* const boards[] = {
        "1 2 3",         // every order of three colours in a row is dead
        "1 2 #\n# # #",  // two candidates only
        "1 2 3[lock]\n# # 4[lock]",
    };
    for (const char* notation : boards) {
        SwapBoard board(notation);
        ASSERT_TRUE(board.ok()) << board.error;
        std::string before = board.print();
        EXPECT_FALSE(RefreshItemLogic::tryRefresh(board.get())) << notation;
        EXPECT_EQ(board.print(), before) << notation;
        for (GameItemData* cell : board.logic->book.view.items) {
            if (cell) {
                EXPECT_EQ(board.logic->book.get(cell->coord), cell);
            }
        }
    }
}

TEST_F(RefreshItemLogicTest, BlockersAndSpecialsStayInTheirCells) {
    sys::Seam::seedAll(7);
    SwapBoard board(
        "1 2 3 4\n"
        "3 4[lock] 1 2\n"
        "1 2L 3 4\n"
        "3 4 1 2\n");
    ASSERT_TRUE(board.ok()) << board.error;
    ASSERT_TRUE(RefreshItemLogic::tryRefresh(board.get()));
    EXPECT_EQ(board.cell(1, 1)->property.color, 4);
    EXPECT_EQ(board.cell(2, 1)->property.color, 2);
    EXPECT_NE(board.cell(2, 1)->specialType, 0);
}

TEST_F(RefreshItemLogicTest, FlightsOnePerMovedPieceOnTheChosenList) {
    for (bool booster : {false, true}) {
        sys::Seam::seedAll(3);
        SwapBoard board(DEAD_BOARD);
        ASSERT_TRUE(board.ok());
        std::vector<int> colorsBefore;
        for (GameItemData* cell : board.logic->book.view.items) colorsBefore.push_back(cell->property.color);
        ASSERT_TRUE(RefreshItemLogic::tryRefresh(board.get()));
        int moved = 0;
        for (GameItemData* cell : board.logic->book.view.items) {
            GameItemData* origin = board.logic->book.get(cell->coord);
            ASSERT_NE(origin, nullptr);
            if (origin == cell) continue;
            ++moved;
            // The piece now here was the one in its stored origin cell.
            IntCoord o = cell->coord;
            EXPECT_EQ(cell->property.color, colorsBefore[o.row * 4 + o.column]);
        }
        EXPECT_GE(moved, 15);
        int calls = 0;
        RefreshItemLogic::runRefreshAction(board.get(), booster, [&calls] { ++calls; });
        int list = booster ? GameBoardActionArray::Booster : GameBoardActionArray::Main;
        std::vector<GameBoardActionDataSet*> records = board.logic->actions.snapshot(list);
        ASSERT_EQ(static_cast<int>(records.size()), moved);
        for (GameBoardActionDataSet* record : records) {
            EXPECT_EQ(record->type, GameItemActionType::PassRefreshItemFlying);
            EXPECT_EQ(record->frames, 100000);
            EXPECT_NE(record->from, record->to);
            EXPECT_EQ(static_cast<bool>(record->callback), !booster);
            if (record->callback) record->callback();
        }
        EXPECT_EQ(calls, booster ? 0 : moved);
        for (size_t i = 0; i < board.logic->book.view.items.size(); ++i) {
            GameItemData* cell = board.logic->book.view.items[i];
            EXPECT_EQ(cell->coord, (IntCoord{static_cast<int>(i) / 4, static_cast<int>(i) % 4, 0}));
        }
    }
}
