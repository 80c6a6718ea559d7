/*
 * Checks counting and lookup over a whole board, built from lists of kinds that become cell texts
 * and then tiles. Cells lie row after row, nine to a row, so the index is row * 9 + column.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/GameTileBook.h"
#include "tests/board/CellTexts.h"

namespace {

GameTileBook bookOf(const std::vector<std::vector<int>>& kindsPerTile) {
    GameTileBook book;
    for (const auto& kinds : kindsPerTile) book.tiles.emplace_back(celltext::of(kinds));
    book.width = 9;
    // Rounds up so that a partly filled last row still counts: 3 tiles give (3 + 8) / 9 = 1.
    book.height = static_cast<int>((book.tiles.size() + 8) / 9);
    return book;
}

TEST(GameTileBook, Counts) {
    GameTileBook book = bookOf({{90}, {91, 92}, {}});  // the last is no cell (kind 0)
    EXPECT_EQ(book.count(90, 94), 3);
    // A range whose ends are swapped is empty.
    EXPECT_EQ(book.count(94, 90), 0);
    EXPECT_EQ(book.count(91), 1);
    EXPECT_EQ(book.count(std::vector<TileConst>{90, 92, 93}), 2);
    EXPECT_EQ(book.count(std::vector<GameTile::Range>{{90, 90}, {91, 92}}), 3);
    // The fourth hit is kind 0 of the last tile.
    EXPECT_EQ(book.count(-100, 100000), 4);  // kinds beyond the bits count nothing
    EXPECT_TRUE(book.hasAny(92));
    EXPECT_FALSE(book.hasAny(93));
    EXPECT_TRUE(book.hasAny(80, 90));
    EXPECT_FALSE(book.hasAny(93, 99));
}

TEST(GameTileBook, UsedCellsCountRafflesiaAsTwoByTwo) {
    std::vector<std::vector<int>> full(81, std::vector<int>{1});
    EXPECT_EQ(bookOf(full).numbersOfUsed(), 81);
    // Index 80 is the bottom right corner, so three cells of the square lie off the board and are
    // added: 81 + 3 = 84.
    full[80] = {211};
    EXPECT_EQ(bookOf(full).numbersOfUsed(), 84);
    full[0] = {};  // no cell
    EXPECT_EQ(bookOf(full).numbersOfUsed(), 83);
    full[1] = {213};  // its square lies on cells counted already
    EXPECT_EQ(bookOf(full).numbersOfUsed(), 83);
    full[8] = {215};  // reaches past the right edge: (0,9) and (1,9) count too
    EXPECT_EQ(bookOf(full).numbersOfUsed(), 85);
}

TEST(GameTileBook, AtUsesTheNineColumnIndex) {
    std::vector<std::vector<int>> kinds(90, std::vector<int>{1});
    kinds[9 * 9 + 4] = {36};
    GameTileBook book = bookOf(kinds);
    ASSERT_NE(book.at(9, 4), nullptr);
    EXPECT_TRUE(book.at(9, 4)->hasAny(36));
    EXPECT_EQ(book.at(10, 0), nullptr);
    // Index 9 exists, but it belongs to row 1, so the column has to be checked by itself.
    EXPECT_EQ(book.at(0, 9), nullptr);
    EXPECT_EQ(book.at(-1, 0), nullptr);
    EXPECT_EQ(book.at(0, -1), nullptr);
}

}  // namespace
