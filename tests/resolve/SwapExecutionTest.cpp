/*
 * Checks what SwapItemLogic does with two swapped cells: a plain swap is kept if it makes a line
 * and undone if not, while a special pair becomes a record on the Special list. The fixture writes
 * a board in notation, installs a mode that notes which cells it is told about, and compares the
 * printed board, the match queue, the noted cells and the records. Plain swaps that hold reach the
 * mode and the queue; special pairs reach neither. The last tests exchange cells directly and
 * through the action runner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardNotation.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardActionRunner.h"
#include "board/GameMode.h"
#include "resolve/SwapItemLogic.h"
#include "tests/resolve/SwapBoard.h"

namespace {

using Pair = SwapItemLogic::Pair;

IntCoord at(int row, int column) {
    return IntCoord{row, column, 0};
}

// Hears the plain swaps the way the level's mode does.
class SwapHearingMode : public GameMode {
public:
    // The vector belongs to the fixture; the mode only appends to it through the pointer.
    explicit SwapHearingMode(GameBoardLogic* owner, std::vector<IntCoord>* heard)
        : GameMode(owner), cells(heard) {}
    void afterSwap(const IntCoord& c) override { cells->push_back(c); }
    std::vector<IntCoord>* cells;
};

class SwapExecution : public ::testing::Test {
protected:
    // A second load in the same test replaces the board but does not clear heard, which goes on
    // collecting over both boards.
    void load(const std::string& notation) {
        board = std::make_unique<SwapBoard>(notation);
        ASSERT_TRUE(board->ok()) << board->error;
        board->logic->mode = new SwapHearingMode(board->get(), &heard);
    }

    int swapped(const Pair& pair) { return SwapItemLogic::SwapedItemAndMatch(board->get(), pair); }
    std::string print() const { return board->print(); }
    // Expected boards are written in short form and must pass through this before they can be
    // compared with print().
    static std::string normal(const std::string& text) { return BoardNotation::normalize(text); }

    // Rating a swap looks for lines, and that search must leave nothing behind: no sign on a cell,
    // no group and no merge position.
    bool noMatchState() const {
        for (GameItemData* cell : board->logic->book.items) {
            if (cell->matchSign != 0) return false;
        }
        return board->logic->matchGroups.empty() && board->logic->mergePositions.empty();
    }

    // The combination records the swap left on the special list: type, from, to.
    std::vector<std::string> combinationsReached() const {
        std::vector<std::string> found;
        for (GameBoardActionDataSet* record : board->logic->actions.list(GameBoardActionArray::Special)) {
            found.push_back(std::to_string(static_cast<int>(record->type)) + " " + std::string(record->from) +
                            " " + std::string(record->to));
        }
        return found;
    }

    std::unique_ptr<SwapBoard> board;
    std::vector<IntCoord> heard;
};

TEST_F(SwapExecution, LineKeepsTheExchangeAndQueuesBothCells) {
    load("1 2 1\n3 1 4");
    // The 1 from below completes the top row as 1 1 1. The 2 that went down makes no line, yet its
    // cell is queued as well.
    EXPECT_EQ(swapped({at(0, 1), at(1, 1)}), 1);
    EXPECT_EQ(print(), normal("1 1 1\n3 2 4"));
    EXPECT_EQ(board->logic->matchCheckQueue, (std::vector<IntCoord>{at(0, 1), at(1, 1)}));
    EXPECT_EQ(heard, (std::vector<IntCoord>{at(0, 1), at(1, 1)}));
    EXPECT_TRUE(noMatchState());
    EXPECT_TRUE(combinationsReached().empty());
}

TEST_F(SwapExecution, LineThroughTheSecondCellStillQueuesTheFirstFirst) {
    load("1 2 1\n3 1 4");
    EXPECT_EQ(swapped({at(1, 1), at(0, 1)}), 1);
    EXPECT_EQ(print(), normal("1 1 1\n3 2 4"));
    // The line now runs through the second cell of the pair, but the queue follows the order of
    // the pair and not the place of the line.
    EXPECT_EQ(board->logic->matchCheckQueue, (std::vector<IntCoord>{at(1, 1), at(0, 1)}));
    EXPECT_EQ(heard, (std::vector<IntCoord>{at(1, 1), at(0, 1)}));
}

TEST_F(SwapExecution, NoLinePutsThePiecesBack) {
    load("1 2\n3 4");
    std::string before = print();
    EXPECT_EQ(swapped({at(0, 0), at(0, 1)}), 0);
    EXPECT_EQ(print(), before);
    EXPECT_TRUE(board->logic->matchCheckQueue.empty());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(noMatchState());
}

TEST_F(SwapExecution, SameColourNeverExchanges) {
    load("1 1 2\n3 4 1");
    std::string before = print();
    EXPECT_FALSE(SwapItemLogic::trySwapedMatchItem(board->get(), {at(0, 0), at(0, 1)}));
    EXPECT_EQ(swapped({at(0, 0), at(0, 1)}), 0);
    EXPECT_EQ(print(), before);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SwapExecution, ButterflyWithAPlainPieceIsRatedByItsMatches) {
    // Once swapped, the butterfly of colour 2 stands before two pieces of colour 2 and completes a
    // line of three. That is why the swap holds, and no combination record is made.
    load("bfly/2 3 2 2\n4 5 6 1");
    EXPECT_EQ(swapped({at(0, 0), at(0, 1)}), 1);
    EXPECT_EQ(print(), normal("3 bfly/2 2 2\n4 5 6 1"));
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(combinationsReached().empty());
}

TEST_F(SwapExecution, OffBoardPairDoesNothing) {
    load("1 2");
    std::string before = print();
    // Column 2 lies beyond this two-column board. The direct exchange below gets row -1 and must
    // leave the board alone too.
    EXPECT_EQ(swapped({at(0, 1), at(0, 2)}), 0);
    EXPECT_FALSE(SwapItemLogic::trySwapedMatchItem(board->get(), {at(0, 1), at(0, 2)}));
    SwapItemLogic::swapItemData(board->get(), at(0, 1), at(-1, 1), true);
    EXPECT_EQ(print(), before);
}

// Records read type, from, to; cells read (column,row,page). A bird with a plain
// piece is marked colour-marked at once.
struct SpecialCase {
    const char* name;
    const char* board;
    const char* after;
    std::vector<std::string> reached;
};

// In the bird rows that make a record, from is the cell where the bird stands after the exchange:
// "bird then plain" ends with it in column 1 and reads (1,0,0), "plain then bird" reads (0,0,0).
// Pairs without a bird share type 34 and run from the second cell to the first in either order. A
// butterfly with a wrap, line or column stays where it was, while two butterflies change places.
// An uncoloured butterfly with a bird gives neither an exchange nor a record, but still counts as
// handled.
const SpecialCase SPECIAL_CASES[] = {
    {"bird then plain", "1B 2", "2 1B\ncell r0c1 status=7", {"22 (1,0,0) (0,0,0)"}},
    {"plain then bird", "2 1B", "1B 2\ncell r0c0 status=7", {"22 (0,0,0) (1,0,0)"}},
    {"bird then butterfly", "1B bfly/3", "bfly/3 1B", {"61 (1,0,0) (0,0,0)"}},
    {"butterfly then bird", "bfly/3 1B", "1B bfly/3", {"61 (0,0,0) (1,0,0)"}},
    {"bird then lamp", "1B lamp/2", "lamp/2 1B\ncell r0c1 status=7", {"22 (1,0,0) (0,0,0)"}},
    {"birds", "2B 3B", "3B 2B", {"29 (1,0,0) (0,0,0)"}},
    {"bird then wrap", "2B 3W", "3W 2B", {"26 (1,0,0) (0,0,0)"}},
    {"wrap then bird", "2W 3B", "3B 2W", {"26 (0,0,0) (1,0,0)"}},
    {"bird then column", "2B 3C", "3C 2B", {"24 (1,0,0) (0,0,0)"}},
    {"line then bird", "2L 3B", "3B 2L", {"24 (0,0,0) (1,0,0)"}},
    {"wrap onto line", "2W 3L", "3L 2W", {"34 (1,0,0) (0,0,0)"}},
    {"line onto wrap", "3L 2W", "2W 3L", {"34 (1,0,0) (0,0,0)"}},
    {"wraps", "2W 3W", "3W 2W", {"34 (1,0,0) (0,0,0)"}},
    {"line and column", "2L 3C", "3C 2L", {"34 (1,0,0) (0,0,0)"}},
    {"butterflies", "bfly/2 bfly/3", "bfly/3 bfly/2", {"34 (1,0,0) (0,0,0)"}},
    {"butterfly then wrap", "bfly/2 3W", "bfly/2 3W", {"34 (1,0,0) (0,0,0)"}},
    {"butterfly then line", "bfly/2 3L", "bfly/2 3L", {"34 (1,0,0) (0,0,0)"}},
    {"column then butterfly", "3C bfly/2", "3C bfly/2", {"34 (1,0,0) (0,0,0)"}},
    {"wrap then butterfly", "3W bfly/2", "3W bfly/2", {"34 (1,0,0) (0,0,0)"}},
    {"bird then uncoloured butterfly", "2B bfly", "2B bfly", {}},
    {"uncoloured butterfly then bird", "bfly 2B", "bfly 2B", {}},
};

class SpecialSwapTable : public SwapExecution, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialSwapTable, HandsThePairOverWithoutTheMode) {
    const SpecialCase& c = GetParam();
    load(c.board);
    EXPECT_EQ(SwapItemLogic::_trySwapedSpecialItem(board->get(), {at(0, 0), at(0, 1)}), 1);
    EXPECT_EQ(print(), normal(c.after));
    EXPECT_EQ(combinationsReached(), c.reached);
    // The first call has already changed the board, so it is loaded afresh before the same pair
    // goes through the full swap, which must stop at the special pair and leave the mode and the
    // queue alone.
    load(c.board);
    EXPECT_EQ(swapped({at(0, 0), at(0, 1)}), 1);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(board->logic->matchCheckQueue.empty());
}

// gtest allows no blanks in a test name, so "bird then plain" becomes bird_then_plain.
std::string specialName(const ::testing::TestParamInfo<SpecialCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) name += (*p == ' ') ? '_' : *p;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SpecialSwapTable, ::testing::ValuesIn(SPECIAL_CASES), specialName);

// A line or wrap beside a plain piece is no special pair, unlike a bird. The result 0 has to come
// with an untouched board, since the same swap is then rated for matches.
TEST_F(SwapExecution, NoSpecialPairIsLeftToTheMatch) {
    for (const char* text : {"1 2", "1L 2", "2 3W", "bfly/2 3", "3 bfly/2", "lamp/2 3"}) {
        load(text);
        std::string before = print();
        EXPECT_EQ(SwapItemLogic::_trySwapedSpecialItem(board->get(), {at(0, 0), at(0, 1)}), 0) << text;
        EXPECT_EQ(print(), before) << text;
    }
}

// ---- exchange of the animal parts ----

TEST_F(SwapExecution, ExchangeMovesThePieceAndItsCarriedLayersOnly) {
    // Ice and gold belong to the cell and stay put, while chestb1 travels with its piece.
    // Exchanging twice must give the first board again, which shows that no layer is lost or
    // doubled.
    load("2L[ice1] 3[chestb1,gold]");
    SwapItemLogic::swapItemData(board->get(), at(0, 0), at(0, 1), false);
    EXPECT_EQ(print(), normal("3[ice1,chestb1] 2L[gold]"));
    SwapItemLogic::swapItemData(board->get(), at(0, 0), at(0, 1), false);
    EXPECT_EQ(print(), normal("2L[ice1] 3[chestb1,gold]"));
}

TEST_F(SwapExecution, OnlyARefreshWithALampRechecksBlocking) {
    // The notation sets blocked by hand, so a recheck shows itself by clearing the flag and
    // raising blockersChanged. Without the refresh argument the lamp board keeps its flag, and
    // with it the board without a lamp does too.
    const char* text = "lamp/2 3\ncell r0c0 blocked=1";
    load(text);
    SwapItemLogic::swapItemData(board->get(), at(0, 0), at(0, 1), false);
    EXPECT_TRUE(board->cell(0, 0)->blocked);
    EXPECT_FALSE(board->logic->blockersChanged);

    load(text);
    SwapItemLogic::swapItemData(board->get(), at(0, 0), at(0, 1), true);
    EXPECT_FALSE(board->cell(0, 0)->blocked);
    EXPECT_TRUE(board->logic->blockersChanged);

    load("1 3\ncell r0c0 blocked=1");
    SwapItemLogic::swapItemData(board->get(), at(0, 0), at(0, 1), true);
    EXPECT_TRUE(board->cell(0, 0)->blocked);
    EXPECT_FALSE(board->logic->blockersChanged);
}

}  // namespace

namespace {

// The worm hole's record in the main list exchanges through the same rule.
TEST(SwapThroughRunner, WormHoleRecordExchangesThePieces) {
    SwapBoard board("3L 4\n1 2");
    ASSERT_TRUE(board.ok()) << board.error;
    GameBoardActionDataSet* record = GameBoardActionDataSet::create(
        GameItemActionType::WormHoleSwap, -1.0f, std::vector<IntCoord>{at(0, 0), at(0, 1)});
    // State and status are set in advance so that a single pass of the runner finds the record
    // finished and makes the exchange. The line marker moves along with its piece.
    record->state = GameBoardActionDataSet::Running;
    record->status = "over";
    board.logic->actions.append(GameBoardActionArray::Main, record);
    GameBoardActionRunner::runActionList(board.get());
    EXPECT_EQ(board.print(), BoardNotation::normalize("4 3L\n1 2"));
}

}  // namespace
