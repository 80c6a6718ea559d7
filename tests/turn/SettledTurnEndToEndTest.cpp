/*
 * Plays ten moves on a whole level with blockers and checks that the game comes to rest after
 * each. The driver loads the level and settles the opening; the loop then finds a matching swap,
 * performs it and runs frames until the board settles again. A move passes when it cost exactly
 * one move, the turn rules have finished and no action list holds a record.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/GameBoardLogic.h"
#include "os/Seam.h"
#include "resolve/SwapItemLogic.h"
#include "tests/board/LevelJson.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MatchingSwap.h"

namespace {

constexpr int OPENING = 600;
// An upper limit for one move, not a fixed wait: reaching it fails the test and prints the records
// still open.
constexpr int FRAME_BUDGET = 900;
constexpr int MOVES = 10;

// Moss, venom, furballs and spiders under a row of producers, so cleared cells refill.
std::string blockerLevel() {
    std::vector<leveljson::Cell> cells = leveljson::producerRow();
    cells.push_back({5, 2, {1, Tile::Moss}});
    cells.push_back({5, 3, {1, Tile::Moss}});
    cells.push_back({6, 6, {Tile::Poison}});
    cells.push_back({7, 6, {Tile::Poison}});
    cells.push_back({3, 3, {1, Tile::Furball}});
    cells.push_back({3, 5, {1, Tile::Furball}});
    cells.push_back({7, 1, {Tile::Spider}});
    cells.push_back({8, 7, {Tile::Spider}});
    // Thirty moves against the ten played, and an order of 999, keep the level from ending before
    // the loop does.
    return leveljson::level(8, "\"moveLimit\":30,\"orderList\":[{\"k\":\"1_3\",\"v\":999}],\"tileMap\":" +
                                   leveljson::tileMapWith(cells));
}

using m3test::findMatchingSwap;

TEST(SettledTurnEndToEnd, BlockerLevelSettlesAfterEveryMove) {
    // Seeded before the level is loaded, so that refills and blocker choices repeat from run to
    // run.
    sys::Seam::seedAll(7);
    m3test::FrameDriver driver;
    ASSERT_TRUE(driver.load(blockerLevel()));
    driver.start();
    ASSERT_TRUE(driver.runUntilSettled(OPENING));
    GameBoardLogic* logic = driver.logic;

    for (int move = 0; move < MOVES; ++move) {
        SCOPED_TRACE("move " + std::to_string(move));
        ASSERT_EQ(logic->playStatus, GamePlayStatusPlaying);
        std::array<IntCoord, 2> pair;
        ASSERT_TRUE(findMatchingSwap(logic, pair)) << "a live board has a move after every settled turn";
        const int movesLeft = logic->movesLeft;
        logic->swapedItemAndMatch(pair);
        // Asks for the fall check that follows the swap.
        logic->setNeedCheckFalling(true);
        ASSERT_TRUE(driver.runUntilSettled(FRAME_BUDGET)) << driver.openRecords();
        EXPECT_EQ(logic->movesLeft, movesLeft - 1);
        EXPECT_FALSE(logic->moveRulesPending) << "the turn list ran to its end";
        for (int list = 0; list < GameBoardActionArray::LIST_COUNT; ++list) {
            EXPECT_TRUE(logic->actions.list(list).empty()) << "list " << list;
        }
    }
}

}  // namespace
