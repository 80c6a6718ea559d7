/*
 * Plays combinations of two pieces on a whole level, from the swap until the board has come to
 * rest. Each case loads the same refilling level with the same seed, turns two neighbouring cells
 * in the middle into the wanted pair, swaps them through the logic and lets the frame driver run.
 * The outcome is judged loosely, by a queued record, a higher score and no vacant cells, so
 * changed scores or timings do not break it while the pair still finishes within the frame budget.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardActionArray.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "os/Random.h"
#include "tests/board/LevelJson.h"
#include "tests/support/FrameDriver.h"

namespace {

constexpr int OPENING = 600;
// The slowest pair, a bird turning a colour into wraps, sets one off per 20 frames.
constexpr int FRAME_BUDGET = 3000;

// The two swapped pieces: a special type, or a butterfly.
struct Piece {
    // Not read when butterfly is set, as make() returns before it gets there.
    int special;
    bool butterfly;
};

constexpr Piece PLAIN{SpecialType::None, false};
constexpr Piece LINE{SpecialType::Line, false};
constexpr Piece COLUMN{SpecialType::Column, false};
constexpr Piece WRAP{SpecialType::Wrap, false};
constexpr Piece BIRD{SpecialType::Bird, false};
constexpr Piece BUTTERFLY{SpecialType::None, true};

// Another test source has a different struct of this name; the unnamed namespaces keep the two
// apart when both are linked into one program.
struct PairCase {
    const char* name;
    Piece first;
    Piece second;
};

// Changes the cell in place and keeps its colour. A butterfly is a kind of tile, not a special
// type, so it is written directly and the special type cleared.
void make(GameItemData* cell, const Piece& piece) {
    if (piece.butterfly) {
        cell->kind = Tile::Butterfly;
        cell->specialType = SpecialType::None;
        return;
    }
    cell->changeItemType(cell->property.color, piece.special);
}

class SpecialPairEndToEnd : public ::testing::TestWithParam<PairCase> {};

TEST_P(SpecialPairEndToEnd, ThePairPlaysOutToAStableBoard) {
    const PairCase& c = GetParam();
    sys::Seam::seedAll(5);
    m3test::FrameDriver driver;
    ASSERT_TRUE(driver.load(leveljson::level(8, "\"tileMap\":" + leveljson::refillingTileMap())));
    driver.start();
    ASSERT_TRUE(driver.runUntilSettled(OPENING));

    GameBoardLogic* logic = driver.logic;
    const IntCoord a = logic->book.center(true);
    const IntCoord b{a.row, a.column + 1, a.page};
    make(logic->book.get(a), c.first);
    make(logic->book.get(b), c.second);
    const int before = logic->score;
    logic->swapedItemAndMatch({a, b});
    logic->setNeedCheckFalling(true);
    // Checked before any frame runs, while the record made by the swap is still waiting.
    EXPECT_FALSE(logic->actions.list(GameBoardActionArray::Special).empty()) << c.name;

    ASSERT_TRUE(driver.runUntilStill(FRAME_BUDGET, "the combination to play out")) << c.name;
    ASSERT_TRUE(driver.runUntilSettled(OPENING)) << c.name;
    EXPECT_GT(logic->score, before) << c.name;
    // The list can hold empty entries and cells that are no part of the board; both are passed
    // over.
    for (GameItemData* cell : logic->book.view.items) {
        if (cell && cell->exists) {
            EXPECT_FALSE(cell->vacant) << c.name << " " << std::string(cell->coord);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SpecialPairEndToEnd,
    ::testing::Values(PairCase{"bird_bird", BIRD, BIRD}, PairCase{"bird_wrap", BIRD, WRAP},
                      PairCase{"line_bird", LINE, BIRD}, PairCase{"bird_plain", BIRD, PLAIN},
                      PairCase{"bird_butterfly", BIRD, BUTTERFLY}, PairCase{"line_column", LINE, COLUMN},
                      PairCase{"wrap_line", WRAP, LINE}, PairCase{"wraps", WRAP, WRAP},
                      PairCase{"butterflies", BUTTERFLY, BUTTERFLY},
                      PairCase{"butterfly_wrap", BUTTERFLY, WRAP},
                      PairCase{"column_butterfly", COLUMN, BUTTERFLY}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

}  // namespace
