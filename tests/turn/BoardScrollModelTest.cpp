/*
 * Scrolls a five-row board through a three-row page with no view attached, and checks the moved
 * rows, the new origin and the match-check queue.
 */
#include <gtest/gtest.h>

#include "tests/support/BoardStage.h"
#include "turn/BoardBoostState.h"

namespace {

TEST(BoardScrollModel, ThePageMovesWithoutABoardView) {
    struct Case {
        int asked, moved, originRow;
        size_t checked;
    };
    // Five rows less a page of three leave two to scroll, so asking for 5 moves 2. Two new rows of
    // three cells make 6 checks.
    const Case cases[] = {{2, 2, 2, 6}, {5, 2, 2, 6}, {0, 0, 0, 0}, {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        m3test::BoardStage::Options options = m3test::BoardStage::headless(3);
        options.pageRows = 3;
        m3test::BoardStage stage("1 2 3\n2 3 1\n3 1 2\n1 2 3\n2 3 1\n", options);
        ASSERT_EQ(nullptr, stage.view);
        EXPECT_EQ(c.moved, BoardBoostState::scrollPage(stage.logic, c.asked)) << c.asked;
        EXPECT_EQ(c.originRow, stage.logic->book.view.origin.row) << c.asked;
        EXPECT_EQ(c.checked, stage.logic->matchCheckQueue.size()) << c.asked;
        // Only the rows that came in are checked.
        for (const IntCoord& cell : stage.logic->matchCheckQueue) EXPECT_GE(cell.row, 3) << c.asked;
    }
}

}  // namespace
