/*
 * Plays whole touch sequences, begin, move and end, on differently prepared boards and compares
 * the outcome with a table. For each row SetUp settles the same seeded level and prepare brings
 * the board into the wanted condition; the test then performs the gesture, tries a second touch
 * and plays frames until the board rests. What counts is the order of the swap records, whether
 * the second touch was refused, the moves spent and, where no move was spent, that the colours are
 * back in place.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "os/Seam.h"
#include "tests/board/LevelJson.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/MatchingSwap.h"
#include "view/GameBoardView.h"

namespace {

using Type = GameItemActionType;
using Pair = std::array<IntCoord, 2>;

constexpr int OPENING = 600;
constexpr int FRAME_BUDGET = 900;

// Matching, Fenced and Busy start from the same kind of pair, one that makes a match; NotMatching
// needs a pair that may be swapped without one.
enum class Board { Matching, NotMatching, Fenced, Busy };
enum class Gesture { Tap, DragToPartner, DragFar };

struct TouchCase {
    const char* name;
    Board board;
    Gesture gesture;
    std::vector<Type> records;  // the swap records seen, in order
    bool closesTheBoard;        // no touch is taken right after the gesture
    // A value of 0 also makes the test check that both colours are back in their cells.
    int movesSpent;
};

// clang-format off
const TouchCase CASES[] = {
    {"tap", Board::Matching, Gesture::Tap, {}, false, 0},
    {"drag_to_a_matching_neighbour", Board::Matching, Gesture::DragToPartner, {Type::SwapItem}, true, 1},
    {"drag_to_a_neighbour_without_a_match_swaps_back", Board::NotMatching, Gesture::DragToPartner,
     {Type::SwapItem, Type::SwapItemFailed}, true, 0},
    {"drag_to_a_cell_three_away", Board::Matching, Gesture::DragFar, {}, false, 0},
    {"drag_across_a_fence_bumps_and_comes_back", Board::Fenced, Gesture::DragToPartner,
     {Type::SwapItemFun, Type::SwapItemFailed}, true, 0},
    {"drag_while_the_board_is_busy", Board::Busy, Gesture::DragToPartner, {}, true, 0},
};
// clang-format on

// A neighbour pair that may be swapped but makes nothing.
bool findIdleSwap(GameBoardLogic* logic, Pair& pair) {
    // Equality with Allowed leaves out both the blocked swaps and those that make a match.
    return m3test::findSwapRated(logic, pair, [](SwapItemResultType r) { return r == SwapResult::Allowed; });
}

class TouchSequence : public ::testing::TestWithParam<TouchCase> {
protected:
    void SetUp() override {
        sys::Seam::seedAll(11);
        ASSERT_TRUE(driver.load(leveljson::refillingLevel()));
        driver.start();
        ASSERT_TRUE(driver.runUntilSettled(OPENING));
        logic = driver.logic;
        ASSERT_TRUE(prepare(GetParam().board));
    }
    void TearDown() override { sys::Seam::reset(); }

    // Returns false when the board offers no suitable pair, which SetUp turns into a failure. The
    // fence and the stopped waiting come after the search, so the search still sees an open,
    // resting board.
    bool prepare(Board board) {
        if (board == Board::NotMatching) return findIdleSwap(logic, pair);
        if (!m3test::findMatchingSwap(logic, pair)) return false;
        if (board == Board::Fenced) {
            const bool below = pair[1].row != pair[0].row;
            logic->book.get(pair[0])->fence.setSide(below ? TileSideBottom : TileSideRight, 181);
        }
        // Ending the wait is enough to make the board refuse touches, with no record queued and
        // nothing in motion.
        if (board == Board::Busy) logic->stopWaitingOperation();
        return true;
    }

    int colour(const IntCoord& c) const { return logic->book.get(c)->property.color; }

    eng::Vec2 world(const IntCoord& c) const {
        return driver.view->convertToWorld(driver.view->getGameItemPosInView(c));
    }

    // A tap also sends a move, to the cell it began on. For a far drag from (4,1) with its partner
    // at (4,2), the step is (0,1) and the target (4,4).
    void perform(Gesture gesture) {
        const IntCoord step = pair[1] - pair[0];
        const IntCoord target = gesture == Gesture::Tap             ? pair[0]
                                : gesture == Gesture::DragToPartner ? pair[1]
                                                                    : pair[0] + step + step + step;
        driver.view->handleTouchBegin(world(pair[0]));
        driver.view->handleTouchMove(world(target));
        driver.view->handleTouchEnd(world(target));
    }

    // Frames until the board waits again, noting each new swap record.
    std::vector<Type> playOut() {
        // Collects record types in the order in which they reach the front of the list. A swap
        // that is undone gives SwapItem first and SwapItemFailed later.
        std::vector<Type> seen;
        const GameBoardActionDataSet* last = nullptr;
        for (int i = 0; i < FRAME_BUDGET; ++i) {
            const auto& swaps = logic->actions.list(GameBoardActionArray::Swap);
            // Records are told apart by address, so one that stays in front for many frames is
            // noted once. Looking before the first frame runs catches the record the gesture
            // itself has queued.
            if (!swaps.empty() && swaps.front() != last) seen.push_back((last = swaps.front())->type);
            // The Busy board had its waiting ended by prepare, so for that case logic->waiting is
            // not required; asking for it could use up the whole frame budget.
            if (swaps.empty() && driver.isWaiting() && (logic->waiting || GetParam().board == Board::Busy))
                break;
            driver.frames(1);
        }
        return seen;
    }

    m3test::FrameDriver driver;
    GameBoardLogic* logic = nullptr;
    Pair pair;
};

TEST_P(TouchSequence, GivesItsSwapRecordsStateAndMoves) {
    const TouchCase& c = GetParam();
    const int movesLeft = logic->movesLeft;
    // Read before the gesture, as a played swap changes what the cells hold.
    const std::array<int, 2> colours = {colour(pair[0]), colour(pair[1])};
    perform(c.gesture);
    // The second touch is a probe: refused means closed. The end sent after it makes sure that no
    // touch stays open while the records play.
    EXPECT_EQ(!driver.view->handleTouchBegin(world(pair[1])), c.closesTheBoard);
    driver.view->handleTouchEnd(world(pair[1]));
    EXPECT_EQ(playOut(), c.records);
    EXPECT_TRUE(driver.isWaiting()) << driver.openRecords();
    EXPECT_EQ(movesLeft - logic->movesLeft, c.movesSpent);
    if (c.movesSpent == 0) {
        EXPECT_EQ(colour(pair[0]), colours[0]) << "the pieces are back where they were";
        EXPECT_EQ(colour(pair[1]), colours[1]);
    }
}

// The row names become part of the test names, so they must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TouchSequence, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

}  // namespace
