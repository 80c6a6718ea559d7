/*
 * Covers booster 10010, which can hold back a weak swap and offer to undo it. play() hands a swap
 * to the controller; the swap state then either carries it out or waits while a PropsChoiceLayer
 * stands on the form with touches switched off. Answering 0, or letting the offer time out, lets
 * the swap go on and cost its move, while answering 10010 plays it back for free. The remaining
 * tests use the booster without an offer: it needs an earlier swap, and its aim ends with a touch
 * anywhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameItemActionType.h"
#include "screens/PropItemPanel.h"
#include "tests/support/BoosterTable.h"
#include "tests/turn/AimStage.h"
#include "turn/SwapState.h"
#include "view/PropsChoiceLayer.h"

namespace {

using Cells = std::vector<IntCoord>;
using Swap = std::array<IntCoord, 2>;

// (0,2)-(0,3) lines up three 1s; the two lines at (2,0) and (2,1) would make
// a far stronger swap.
const char* const STRONGER_ELSEWHERE = R"(
    1  1  2 1 3 4
    2  3  3 4 5 6
    4L 4L 5 6 1 2
    5  6  1 2 3 5
)";
const Swap WEAK = {IntCoord{0, 2}, IntCoord{0, 3}};
// Swapping the two 4L pieces sets off two lines at once, which outranks the plain run of three
// that WEAK makes.
const Swap LINES = {IntCoord{2, 0}, IntCoord{2, 1}};

class RetreatTest : public AimStage {
protected:
    // Passing false loads the same board without the watcher, which gives a reference run or lets
    // a weak swap pass with no offer.
    void loadWatched(const char* board, bool watched = true) {
        loadBoard(board);
        if (watched) zub::InteractionFlags::forBoosterBar(controller(), 10010);
    }

    // The swap as a finished drag hands it over; frames until it is offered or settled.
    void play(const Swap& swap) {
        controller()->onUsePropsEnded(0, {swap[0], swap[1]});
        // The swap state takes over at the next frame.
        frames(1);
        // Stops at whichever comes first, an offer or the return to waitingState. Without the
        // frame run above, the machine could still be in waitingState from before the swap and the
        // wait would end at once.
        runUntil(
            [this]() { return view->getPropsLayer() || machine->currentState == machine->waitingState; });
    }

    // Null while no offer stands, and it reads through view, so it cannot be called once view is
    // cleared.
    PropsChoiceLayer* offer() const { return view->getPropsLayer(); }

    // Holds plain values and no pointers into the board, so a result stays valid after the next
    // board is loaded.
    struct Outcome {
        std::string board;
        int moves;
        int score;
    };
    Outcome outcome() const { return {board(), logic->movesLeft, logic->score}; }
};

TEST_F(RetreatTest, AWeakSwapIsHeldAndTheStrongerSwapOffered) {
    loadWatched(STRONGER_ELSEWHERE);
    const std::string before = board();
    play(WEAK);
    ASSERT_NE(offer(), nullptr);
    EXPECT_EQ(offer()->getProp(), 10010);
    EXPECT_EQ(offer()->getCells(), (Cells{LINES[0], LINES[1]})) << "the first swap of the best group";
    EXPECT_EQ(offer()->getParent(), form);
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_EQ(machine->currentState, static_cast<GameState*>(machine->swapState))
        << "the swap waits for the answer";
    EXPECT_EQ(board(), before);
    EXPECT_EQ(logic->movesLeft, 10);
    // Far fewer than the 61 frames after which the timed-out case expects the offer to be gone.
    frames(5);
    EXPECT_EQ(board(), before) << "nothing moves while the offer stands";
}

struct Decline {
    const char* name;
    bool byTimer;
};

class RetreatDeclined : public RetreatTest, public ::testing::WithParamInterface<Decline> {};

// The same swap is run twice, first unwatched and then with a declined offer, and both must end
// with the same board, moves and score. The comparison needs both runs to settle in the same way.
TEST_P(RetreatDeclined, CarriesTheSwapOutAsWithoutTheWatcher) {
    loadWatched(STRONGER_ELSEWHERE, false);
    play(WEAK);
    ASSERT_EQ(offer(), nullptr);
    ASSERT_TRUE(settles());
    const Outcome unwatched = outcome();

    loadWatched(STRONGER_ELSEWHERE);
    play(WEAK);
    ASSERT_NE(offer(), nullptr);
    // The timer case runs just over a second's worth of frames and gives no answer; the other
    // answers 0. Both must close the offer and switch touches on again.
    if (GetParam().byTimer)
        frames(61);
    else
        offer()->answer(0);
    EXPECT_EQ(offer(), nullptr);
    EXPECT_TRUE(view->isTouchEnabled());
    ASSERT_TRUE(settles());
    const Outcome watched = outcome();
    EXPECT_EQ(watched.board, unwatched.board);
    EXPECT_EQ(watched.moves, unwatched.moves);
    EXPECT_EQ(watched.moves, 9);
    EXPECT_EQ(watched.score, unwatched.score);
    // Declining is not a use, so nothing is reported.
    EXPECT_TRUE(used.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, RetreatDeclined,
                         ::testing::Values(Decline{"answered", false}, Decline{"timed_out", true}),
                         [](const ::testing::TestParamInfo<Decline>& info) { return info.param.name; });

TEST_F(RetreatTest, TakingTheOfferPlaysTheSwapBackWithoutSpendingAMove) {
    loadWatched(STRONGER_ELSEWHERE);
    const std::string before = board();
    play(WEAK);
    ASSERT_NE(offer(), nullptr);
    // The swap was held before its match was resolved, so taking it back restores the board
    // exactly, with the score at 0 and all 10 moves left.
    offer()->answer(10010);
    EXPECT_EQ(used, std::vector<GamePropsType>{10010});
    EXPECT_EQ(offer(), nullptr);
    EXPECT_TRUE(view->isTouchEnabled());
    ASSERT_TRUE(settles());
    EXPECT_EQ(board(), before);
    EXPECT_EQ(logic->movesLeft, 10);
    EXPECT_EQ(logic->score, 0);
}

TEST_F(RetreatTest, TheOffersButtonPlaysTheSwapBackAndLeavesNoSwapRecordBehind) {
    // The table is filled before the board is loaded, and the offer then has a bar on which 10010
    // can be tapped. The other tests bypass the bar and call answer() themselves.
    m3test::addBoosterTable("Order", {10004, 10010});
    loadWatched(STRONGER_ELSEWHERE);
    const std::string before = board();
    play(WEAK);
    ASSERT_NE(offer(), nullptr);
    ASSERT_NE(offer()->getBar(), nullptr);
    EXPECT_TRUE(offer()->getBar()->tap(10010));
    EXPECT_EQ(used, std::vector<GamePropsType>{10010});
    EXPECT_EQ(form->count("usePropCallBack"), 1);
    EXPECT_EQ(offer(), nullptr);
    // The predicate doubles as a check at each step: a record on the Swap list is allowed only
    // while the swap state is current. A failed EXPECT is reported but does not stop the run.
    EXPECT_TRUE(runUntil([this]() {
        const bool swapping = machine->currentState == static_cast<GameState*>(machine->swapState);
        EXPECT_TRUE(swapping || list(GameBoardActionArray::Swap).empty()) << "a swap record outside the swap state";
        return machine->currentState == machine->waitingState;
    }));
    EXPECT_EQ(board(), before);
    EXPECT_EQ(logic->movesLeft, 10);
}

struct QuietCase {
    const char* name;
    const char* board;
    Swap swap;
};

// Variations of STRONGER_ELSEWHERE in which the swap must pass unquestioned. The last one replaces
// both 4L with plain 4s, which takes away the stronger swap and with it the reason for an offer.
const QuietCase QUIET_CASES[] = {
    // The lines swapped themselves, with two wraps to spare.
    {"strong_swap_is_never_questioned", R"(
        1  1  2 1 3  4
        2  3  3 4 5  6
        4L 4L 5 6 1  2
        5  6  1 2 3W 5W
    )",
     LINES},
    // Lines at (0,2) and (1,2): the only stronger swap starts from a swapped cell.
    {"stronger_swap_only_from_a_swapped_cell", R"(
        1 1 2L 1 3 4
        2 3 3L 4 5 6
        4 4 5  6 1 2
        5 6 1  2 3 5
    )",
     WEAK},
    {"stronger_swap_only_a_bird_with_a_plain_piece", R"(
        1 1 2 1 3 4
        2 3 3 4 5 6
        4 0B 5 6 1 2
        5 6 1 2 3 5
    )",
     WEAK},
    {"no_stronger_swap", R"(
        1 1 2 1 3 4
        2 3 3 4 5 6
        4 4 5 6 1 2
        5 6 1 2 3 5
    )",
     WEAK},
};

class RetreatQuiet : public RetreatTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(RetreatQuiet, MakesNoOffer) {
    loadWatched(GetParam().board);
    play(GetParam().swap);
    EXPECT_EQ(offer(), nullptr);
    EXPECT_TRUE(view->isTouchEnabled());
    // Moves going from 10 to 9 proves that the swap was spent, not silently dropped.
    EXPECT_TRUE(runUntil([this]() { return logic->movesLeft == 9; })) << "the swap is carried out";
}

INSTANTIATE_TEST_SUITE_P(Cases, RetreatQuiet, ::testing::ValuesIn(QUIET_CASES),
                         [](const ::testing::TestParamInfo<QuietCase>& info) { return info.param.name; });

TEST_F(RetreatTest, NotUsableBeforeTheFirstSwap) {
    // Loaded without the watcher so that no offer interrupts the weak swap below.
    loadWatched(STRONGER_ELSEWHERE, false);
    BaseInteraction* retreat = controller()->getInteraction(10010);
    EXPECT_FALSE(retreat->isUseEnabled({}));
    // The refused start leaves the plain swap as the current interaction.
    EXPECT_FALSE(controller()->onUsePropsBegan(10010));
    EXPECT_EQ(current(), swap());
    play(WEAK);
    ASSERT_TRUE(settles());
    EXPECT_TRUE(retreat->isUseEnabled({}));
}

TEST_F(RetreatTest, AnOfferOutlivingItsControllerDoesNothing) {
    loadWatched(STRONGER_ELSEWHERE);
    play(WEAK);
    // Kept in a local, because offer() reads view and view is null further down.
    PropsChoiceLayer* layer = offer();
    ASSERT_NE(layer, nullptr);
    // The level goes with its board; the offer stays on the form.
    view->removeFromParent();
    // Cleared so that the fixture does not go on using a view that has left its parent.
    view = nullptr;
    ASSERT_EQ(layer->getParent(), form);
    EXPECT_FALSE(layer->isAnswered());
    frames(61);
    EXPECT_TRUE(layer->isAnswered()) << "it declined by itself, and nothing was left to act on it";
    EXPECT_TRUE(used.empty());
}

// An aim opened for a booster that needs no cell: any visible cell uses it, off the board cancels it.
struct TapCase {
    const char* name;
    GamePropsType id;
    bool offBoard;
};

const TapCase TAP_CASES[] = {
    {"refresh_used", 10001, false},
    {"refresh_cancelled", 10001, true},
    {"retreat_used", 10010, false},
    {"retreat_cancelled", 10010, true},
};

class TapToUse : public RetreatTest, public ::testing::WithParamInterface<TapCase> {};

// A swap is played and settled first, because 10010 cannot be used before one. The same opening
// serves 10001, so the cases differ only in the id and the touched cell.
TEST_P(TapToUse, ATouchEndsTheAim) {
    const TapCase& c = GetParam();
    loadWatched(STRONGER_ELSEWHERE, false);
    play(WEAK);
    ASSERT_TRUE(settles());
    aim(c.id);
    ASSERT_EQ(current(), controller()->getInteraction(c.id));
    // A touch at (-1,0) is not taken, yet it ends the aim and reports a cancel instead of a use.
    EXPECT_EQ(tap(c.offBoard ? IntCoord{-1, 0} : IntCoord{3, 3}), !c.offBoard);
    EXPECT_EQ(current(), swap());
    EXPECT_EQ(used, c.offBoard ? std::vector<GamePropsType>{} : std::vector<GamePropsType>{c.id});
    EXPECT_EQ(cancelled, c.offBoard ? std::vector<GamePropsType>{c.id} : std::vector<GamePropsType>{});
    // A cancelled aim leaves the machine waiting, while a used booster has already moved it on.
    EXPECT_EQ(machine->currentState == machine->waitingState, c.offBoard);
    EXPECT_TRUE(settles());
    if (c.id == 10010 && !c.offBoard) {
        EXPECT_EQ(logic->movesLeft, 10) << "the retreat took the swap back";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TapToUse, ::testing::ValuesIn(TAP_CASES),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return info.param.name; });

}  // namespace
