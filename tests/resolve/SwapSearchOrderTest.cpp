// The swap search gives the same candidates in the same order, and auto-play
// the same pick, whatever order the board's cells happen to lie in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "board/GameItemData.h"
#include "os/Seam.h"
#include "resolve/SwapItemLogic.h"
#include "resolve/SwapItemLogicGrouper.h"
#include "resolve/TargetLogic.h"
#include "tests/resolve/SwapBoard.h"

namespace {

// Must give a board with at least four equally good best swaps; a test below checks this. Another
// seed may need trying out first.
constexpr unsigned BOARD_SEED = 2;

// A 9 by 9 board of six colours without a line: its best swaps are plain
// lines of three, many of them with the same score.
std::string tiedBoard() {
    // Uses the generator's raw numbers, whose sequence the C++ standard fixes, so the board is the
    // same with every standard library.
    std::mt19937 random(BOARD_SEED);
    int grid[9][9] = {};
    std::string text;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            int pick;
            // Draws again while the colour would finish three in a row with the two cells to the
            // left or the two above; the later cells are still empty. At most two of the six
            // colours are barred, so the loop finds one.
            do {
                pick = 1 + static_cast<int>(random() % 6);
            } while ((c >= 2 && grid[r][c - 1] == pick && grid[r][c - 2] == pick) ||
                     (r >= 2 && grid[r - 1][c] == pick && grid[r - 2][c] == pick));
            grid[r][c] = pick;
            text += std::to_string(pick) + (c < 8 ? " " : "\n");
        }
    }
    return text;
}

// How many candidates of the best result share the top score.
size_t topTies(SwapBoard& board) {
    // No cells are given, so the whole board is searched.
    SwapItemLogic::Grouper grouper;
    SwapItemLogic::groupTrySwap(board.get(), grouper, true, {});
    // The groups are ordered by result, so the last one is the best. The board must offer at least
    // one swap, or there is nothing to read here.
    auto best = grouper.groups.rbegin();
    std::vector<unsigned long> scores;
    for (const SwapItemInfo& info : best->second) {
        // A fresh set for each candidate, since the score counts what has gathered in the set.
        std::set<GameItemData*> items;
        scores.push_back(SwapItemLogic::covers(board.get(), best->first, info, items));
    }
    unsigned long top = *std::max_element(scores.begin(), scores.end());
    return static_cast<size_t>(std::count(scores.begin(), scores.end(), top));
}

// The same board, its cells moved so that their addresses run with their
// places or against them.
void orderAddresses(GameItemBook& book, bool ascending) {
    // Copies all contents in board order before any cell is overwritten. With places A, B, C at
    // addresses 30, 10, 20, running against the addresses puts A at 30, B at 20 and C at 10.
    std::vector<GameItemData> contents;
    for (const GameItemData* cell : book.items) contents.push_back(*cell);
    std::vector<GameItemData*> cells = book.items;
    // std::less gives a total order even for pointers into separate allocations, which the plain
    // operator does not promise.
    std::sort(cells.begin(), cells.end(), std::less<GameItemData*>());
    if (!ascending) std::reverse(cells.begin(), cells.end());
    for (size_t i = 0; i < cells.size(); ++i) {
        *cells[i] = contents[i];
        book.items[i] = cells[i];
    }
    // Done after the last pointer is set, because most places now have their cell at another
    // address.
    book.make_view(book.view.origin);
    book.make_page();
}

// Both boards come from the same text, so after the moves they differ only in where their cells
// lie.
struct Boards {
    SwapBoard ascending{tiedBoard()};
    SwapBoard descending{tiedBoard()};
    Boards() {
        orderAddresses(ascending.logic->book, true);
        orderAddresses(descending.logic->book, false);
    }
};

// Writes each candidate as its code and two cells, in the order found. Comparing the lists
// therefore compares the order as well.
std::vector<std::string> candidates(const SwapItemLogic::Grouper& grouper) {
    std::vector<std::string> out;
    for (const auto& group : grouper.groups)
        for (const SwapItemInfo& info : group.second)
            out.push_back(std::to_string(group.first) + ":" + std::string(info.cells[0]) +
                          std::string(info.cells[1]));
    return out;
}

std::vector<std::string> search(SwapBoard& board, const std::vector<IntCoord>& from) {
    SwapItemLogic::Grouper grouper;
    // Looks the coordinates up in this board's own book, as the two boards share no cells.
    for (const IntCoord& c : from) grouper.cells.insert(board.logic->book.get(c));
    SwapItemLogic::groupTrySwap(board.get(), grouper, true, {});
    return candidates(grouper);
}

TEST(SwapSearchOrder, TheBoardsDifferOnlyInAddressOrder) {
    Boards boards;
    const auto& up = boards.ascending.logic->book.items;
    const auto& down = boards.descending.logic->book.items;
    EXPECT_LT(up.front(), up.back());
    EXPECT_GT(down.front(), down.back());
    EXPECT_EQ(boards.ascending.print(), boards.descending.print());
    // Without ties the pick would be forced, and the auto-play test would prove nothing.
    EXPECT_GE(topTies(boards.ascending), 4u);
}

TEST(SwapSearchOrder, CandidatesComeInBoardOrderWhereverTheCellsLie) {
    Boards boards;
    // The empty list searches the whole board. The other names four cells out of board order, so
    // neither their order here nor their addresses may show in the result.
    const std::vector<std::vector<IntCoord>> starts = {
        {}, {IntCoord{4, 4, 0}, IntCoord{0, 8, 0}, IntCoord{8, 0, 0}, IntCoord{2, 3, 0}}};
    for (const auto& from : starts) {
        std::vector<std::string> up = search(boards.ascending, from);
        ASSERT_GT(up.size(), 4u);
        EXPECT_EQ(up, search(boards.descending, from)) << from.size() << " given cells";
    }
}

TEST(SwapSearchOrder, AutoPlayPicksTheSameSwapWhereverTheCellsLie) {
    Boards boards;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // Seeded once for both searches, so a different pick can only come from the boards.
        sys::Seam::seedAll(seed);
        SwapItemInfo up;
        SwapItemInfo down;
        ASSERT_TRUE(SwapItemLogic::mostSwap(boards.ascending.get(), up, nullptr));
        ASSERT_TRUE(SwapItemLogic::mostSwap(boards.descending.get(), down, nullptr));
        EXPECT_EQ(up.cells, down.cells) << "clock of seed " << seed;
    }
    // The seam is shared by the whole test program, so later tests need it put back.
    sys::Seam::reset();
}

// Uses the board whose addresses run backwards, where a set ordered by pointer would walk from the
// last cell to the first. The size check shows that no two cells were taken for equal.
TEST(SwapSearchOrder, AGoalGroupWalksInBoardOrder) {
    Boards boards;
    GameItemBook& book = boards.descending.logic->book;
    TargetLogic::Group group;
    for (GameItemData* cell : book.items) group.insert(cell);
    std::vector<IntCoord> walked;
    for (const GameItemData* cell : group) walked.push_back(cell->coord);
    EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end()));
    EXPECT_EQ(walked.size(), book.items.size());
}

}  // namespace
