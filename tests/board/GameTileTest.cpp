/*
 * Checks the set of kinds in one cell, which level data holds as a long decimal number whose bits
 * stand for kinds. Texts are read into tiles, asked about by kind, list or range, and written
 * back. A text that cannot be read fully is marked through isReadable, because the kinds alone do
 * not show the failure.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/GameTile.h"
#include "tests/board/CellTexts.h"

namespace {

std::set<TileConst> kindsOf(const GameTile& tile) {
    // Both ends of a range belong to it, hence the - 1.
    return tile.getEach(0, GameTile::KIND_COUNT - 1);
}

TEST(GameTile, CellTextsToKinds) {
    struct Case {
        std::string text;
        std::set<TileConst> kinds;
    };
    // In these rows bit n stands for kind n, except that bits 2, 3 and 29 are read as 90, 91 and
    // 92. So 12 = 4 + 8 gives {90, 91}. Bit 0 adds no kind; it lets "1" be a cell without contents
    // where "0" is no cell.
    const Case cases[] = {
        {"0", {0}},                    // no cell
        {"", {0}},                     //
        {"1", {}},                     // a cell holding nothing
        {"2", {1}},                    // an animal
        {"6", {1, 90}},                // bit 2 is the old first ice grade
        {"4", {90}},                   //
        {"8", {91}},                   //
        {"536870912", {92}},           // bit 29
        {"12x34", {90, 91}},           // reading stops at the first non-digit
        {"abc", {0}},                  //
        {"-2", {0}},                   //
        {celltext::of({100}), {100}},  // no low bit: bit 0 is not touched
        {celltext::of({0, 100}), {100}},
        {celltext::of({336}), {336}},
        {celltext::of({1, 7, 90, 203, 336}), {1, 7, 90, 203, 336}},
    };
    for (const Case& c : cases) EXPECT_EQ(kindsOf(GameTile(c.text)), c.kinds) << c.text;
}

TEST(GameTile, TextOfKind336HasTheMostDigitsAllowed) {
    std::string text = celltext::of({336});
    EXPECT_EQ(text.size(), GameTile::MAX_DIGITS);
    EXPECT_TRUE(GameTile(text).isReadable());
}

TEST(GameTile, TooLongTextIsRefusedUnread) {
    std::string text = "0" + celltext::of({1});
    text.insert(0, GameTile::MAX_DIGITS, '0');  // leading zeros: same number, too many digits
    GameTile tile(text);
    EXPECT_FALSE(tile.isReadable());
    // A refused text looks just like no cell, so callers need isReadable to tell the two apart.
    EXPECT_EQ(kindsOf(tile), (std::set<TileConst>{0}));
    EXPECT_FALSE(GameTile::fitsDigits(text));
}

TEST(GameTile, BitsAboveTheLastKindMakeTheTileUnreadable) {
    // Bit 337 is one past the last kind. Bit 2 is still read, as 90, so an unreadable tile can
    // hold some of its kinds.
    GameTile tile(celltext::of({2, 337}));
    EXPECT_FALSE(tile.isReadable());
    EXPECT_EQ(kindsOf(tile), (std::set<TileConst>{90}));
}

TEST(GameTile, Queries) {
    GameTile tile(celltext::of({33, 91, 93}));
    EXPECT_TRUE(tile.hasAny(33));
    EXPECT_FALSE(tile.hasAny(34));
    // Numbers outside the range of kinds are answered with false and need no check by the caller.
    EXPECT_FALSE(tile.hasAny(-1));
    EXPECT_FALSE(tile.hasAny(5000));
    EXPECT_TRUE(tile.hasAny(92, 94));
    EXPECT_FALSE(tile.hasAny(94, 92));
    EXPECT_TRUE(tile.hasAny(std::vector<TileConst>{1, 93}));
    EXPECT_FALSE(tile.hasAny(std::vector<TileConst>{1, 2}));
    EXPECT_TRUE(tile.hasAny(std::vector<GameTile::Range>{{1, 2}, {90, 91}}));
    EXPECT_FALSE(tile.hasAny(std::vector<GameTile::Range>{{1, 2}, {94, 100}}));
    // With 0 as the second argument getAny asks about a single kind; otherwise it gives the first
    // kind found in the range, here 91 before 93. An answer of 0 means that nothing was found.
    EXPECT_EQ(tile.getAny(33, 0), 33);
    EXPECT_EQ(tile.getAny(34, 0), 0);
    EXPECT_EQ(tile.getAny(90, 94), 91);
    EXPECT_EQ(tile.getAny(94, 99), 0);
    EXPECT_EQ(tile.getEach(90, 94), (std::set<TileConst>{91, 93}));
    EXPECT_EQ(tile.getEach(-5, 40), (std::set<TileConst>{33}));
}

TEST(GameTile, TextRoundTrip) {
    const std::vector<std::vector<int>> sets = {{}, {0}, {1}, {1, 90}, {100}, {7, 31, 90, 336}};
    for (const auto& kinds : sets) {
        GameTile tile;
        for (int kind : kinds) tile.set(kind);
        EXPECT_EQ(GameTile(tile.toText()), tile) << tile.toText();
        // These two sets cannot be compared by text: celltext::of({}) stands for no cell, while an
        // empty tile is written as "1", and kind 0 is not the same as bit 0. The set {1, 90} shows
        // that 90 is written back as its own bit and not as the old bit 2.
        if (!kinds.empty() && kinds != std::vector<int>{0}) {
            EXPECT_EQ(tile.toText(), celltext::of(kinds));
        }
    }
    EXPECT_EQ(GameTile().toText(), "1");
}

}  // namespace
