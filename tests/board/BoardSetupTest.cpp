/*
 * Builds boards from the bundled levels and from one-row texts and checks the opening position: no
 * line is ready to clear, yet a move exists. The bundled levels are run over several seeds, and
 * level.randomSeed is set before GameBoardLogic::create so that each board is built from its own
 * seed. The two one-row boards call randomSetColor directly, once where it has to give up and once
 * where it has to succeed. The last test searches neighbouring pairs for the strongest swap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/GameMapInitialLogic.h"
#include "board/LevelManager.h"
#include "resolve/RefreshItemLogic.h"
#include "resolve/SwapItemLogic.h"
#include "tests/board/LogicStage.h"
#include "tests/board/ReadyLines.h"

namespace {

constexpr int SEEDS = 50;

class BundledSetup : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(BundledSetup, EverySeedGivesNoReadyLineAndAMove) {
    LevelManager store;
    ASSERT_TRUE(store.initialize());
    auto found = store.levels.find(GetParam());
    if (found == store.levels.end()) GTEST_SKIP() << "no level " << GetParam();
    Level& level = found->second;
    ASSERT_TRUE(level.load()) << level.errors;
    for (int seed = 1; seed <= SEEDS; ++seed) {
        LogicStage stage;
        level.randomSeed = seed;
        stage.logic = GameBoardLogic::create(&level, 0);
        ASSERT_NE(stage.logic, nullptr) << "level " << GetParam() << " seed " << seed;
        EXPECT_EQ(readyLines(*stage.logic), 0) << "seed " << seed;
        EXPECT_FALSE(RefreshItemLogic::checkNeedRefresh(stage.logic)) << "seed " << seed;
    }
}

// Range leaves out its end, so the parameters run from 1 to 14; a number without a bundled level
// is skipped, not failed.
INSTANTIATE_TEST_SUITE_P(Levels, BundledSetup, ::testing::Range(1, 15));

TEST(BoardSetup, BoardThatCanNeverHaveAMoveFailsWithinTheCap) {
    LogicStage stage;
    // Three distinct colours in one row: no order of them has a move.
    stage.load("0 0 0\n");
    stage.logic->levelColors = {1, 2, 3};
    // A small cap makes the hopeless case give up after few draws.
    GameMapInitialLogic::colorAttemptLimit = 20;
    EXPECT_FALSE(GameMapInitialLogic::randomSetColor(stage.logic));
    // A failed colouring must leave no half-finished colours: the cells still hold 0.
    for (GameItemData* cell : stage.logic->book.view.items) EXPECT_EQ(cell->property.color, 0);
}

TEST(BoardSetup, ColouringKeepsDrawingUntilTheBoardHasAMove) {
    LogicStage stage;
    // Four cells in a row with two colours: only 1 2 1 1 style colourings have a move.
    stage.load("0 0 0 0\n");
    // For 1 2 1 1, swapping the first two cells gives 2 1 1 1, a line of three; 1 1 2 2 has no
    // such swap and must be drawn again.
    stage.logic->levelColors = {1, 2};
    ASSERT_TRUE(GameMapInitialLogic::randomSetColor(stage.logic));
    EXPECT_EQ(readyLines(*stage.logic), 0);
    EXPECT_FALSE(RefreshItemLogic::checkNeedRefresh(stage.logic));
}

TEST(BoardSetup, PlayerWhoFailedGetsThePlantedSwapAndStillNoReadyLine) {
    LevelManager store;
    ASSERT_TRUE(store.initialize());
    for (auto& [number, level] : store.levels) {
        ASSERT_TRUE(level.load()) << level.errors;
        level.adjustList = {{2, {5}}};
        for (int seed = 1; seed <= 5; ++seed) {
            LogicStage stage;
            level.randomSeed = seed;
            stage.logic = GameBoardLogic::create(&level, 3);
            ASSERT_NE(stage.logic, nullptr) << "level " << number << " seed " << seed;
            EXPECT_EQ(readyLines(*stage.logic), 0) << "level " << number << " seed " << seed;
            SwapItemResultType best = 0;
            for (GameItemData* cell : stage.logic->book.view.items) {
                // One step along the row and one down the column reach each neighbouring pair
                // once, so no pair is tried from both ends.
                for (IntCoord step : {IntCoord{0, 1, 0}, IntCoord{1, 0, 0}}) {
                    if (!cell || !stage.logic->book.get(cell->coord + step)) continue;
                    best = std::max(
                        best, SwapItemLogic::trySwap(
                                  stage.logic, SwapItemLogic::Pair{cell->coord, cell->coord + step}, true));
                }
            }
            EXPECT_GE(best, 5) << "level " << number << " seed " << seed;
        }
    }
}
