/*
 * Checks how MatchItemLogic rates the colours that would make a line at a cell.
 * groupMostNeedOfColor sorts cells under keys made of a rank and a colour, checkMostNeedOfColor
 * answers with the colour for one cell, and matchCoords lists the neighbours that form the line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/GameItemData.h"
#include "resolve/MatchItemLogic.h"
#include "tests/resolve/SwapBoard.h"

namespace {

IntCoord at(int row, int column) {
    return IntCoord{row, column, 0};
}

// Searches the groups for the key the cell is filed under. A cell in no group gives {99, 0}, which
// equals none of the expected keys, so the comparison fails.
MatchItemLogic::ColorNeedKey keyOf(SwapBoard& board, const IntCoord& c, bool flag) {
    for (const auto& group : MatchItemLogic::groupMostNeedOfColor(board.get(), flag))
        for (const GameItemData* cell : group.second)
            if (cell->coord == c) return group.first;
    return {99, 0};
}

struct KeyCase {
    const char* name;
    const char* board;
    IntCoord cell;
    bool flag;
    MatchItemLogic::ColorNeedKey expected;
};

// The second number of a key is the colour. The first turns negative when there is one neighbour
// more than the same rank needs: four above give 6, and one more beside gives -6; two above and
// two beside give 5, and one more below gives -5.
const KeyCase KEY_CASES[] = {
    {"four above", "3\n3\n3\n3\n5", at(4, 0), false, {6, 3}},
    {"four above and one beside", "3 6\n3 6\n3 6\n3 6\n5 3", at(4, 0), false, {-6, 3}},
    {"two each way", "6 6 2 6 6\n6 6 2 6 6\n6 2 5 2 6\n6 6 1 6 6", at(2, 2), false, {5, 2}},
    {"three and two", "6 6 2 6 6\n6 6 2 6 6\n6 2 5 2 6\n6 6 2 6 6\n6 6 1 6 6", at(2, 2), false, {-5, 2}},
    {"three above, flag clear", "4\n4\n4\n1", at(3, 0), false, {3, 4}},
    {"three above, flag set", "4\n4\n4\n1", at(3, 0), true, {4, 4}},
    {"three beside, flag clear", "4 4 4 1", at(0, 3), false, {4, 4}},
    {"five beats a lower colour's three", "3 4 1 4 3\n4 3 1 3 4\n2 2 5 2 2", at(2, 2), false, {6, 2}},
    {"two above", "3\n3\n1", at(2, 0), false, {2, 3}},
    {"one each way", "5 3\n3 1", at(1, 1), false, {1, 3}},
    {"no neighbour of a colour", "1", at(0, 0), false, {0, 1}},
};

TEST(ColorNeed, BestMatchKeyOfACell) {
    for (const KeyCase& c : KEY_CASES) {
        SwapBoard board(c.board);
        ASSERT_TRUE(board.ok()) << c.name << ": " << board.error;
        EXPECT_EQ(keyOf(board, c.cell, c.flag), c.expected) << c.name;
    }
}

TEST(ColorNeed, OnlySwappablePlainAnimalsAreGrouped) {
    SwapBoard board("1L 2[lock]\n3 4");
    ASSERT_TRUE(board.ok()) << board.error;
    size_t count = 0;
    for (const auto& group : MatchItemLogic::groupMostNeedOfColor(board.get(), false))
        count += group.second.size();
    // The line and the locked piece are left out, which leaves 3 and 4. Asked for directly, the
    // two give back their own colours.
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(MatchItemLogic::checkMostNeedOfColor(board.get(), at(0, 0)), 1);
    EXPECT_EQ(MatchItemLogic::checkMostNeedOfColor(board.get(), at(0, 1)), 2);
}

TEST(ColorNeed, ColourForOneCell) {
    SwapBoard board("4 1\n4 2\n4 2\n1 6");
    ASSERT_TRUE(board.ok()) << board.error;
    EXPECT_EQ(MatchItemLogic::checkMostNeedOfColor(board.get(), at(3, 0)), 4);
}

TEST(ColorNeed, MatchCoordsListsBothAxesThatReachThree) {
    SwapBoard lone("6 2 6\n3 5 4\n6 1 6");
    ASSERT_TRUE(lone.ok()) << lone.error;
    EXPECT_TRUE(MatchItemLogic::matchCoords(lone.get(), at(1, 1), 2).empty()) << "one neighbour is no line";
    EXPECT_TRUE(MatchItemLogic::matchCoords(lone.get(), at(1, 1), 3).empty());
    SwapBoard board("6 2 6\n3 5 3\n6 2 6\n6 2 6");
    ASSERT_TRUE(board.ok()) << board.error;
    // The cell itself is not listed. Colour 3 on its left and right makes three with it; colour 2,
    // one above and two below, makes four.
    EXPECT_EQ(MatchItemLogic::matchCoords(board.get(), at(1, 1), 3),
              (std::vector<IntCoord>{at(1, 0), at(1, 2)}));
    EXPECT_EQ(MatchItemLogic::matchCoords(board.get(), at(1, 1), 2),
              (std::vector<IntCoord>{at(0, 1), at(2, 1), at(3, 1)}));
}

}  // namespace
