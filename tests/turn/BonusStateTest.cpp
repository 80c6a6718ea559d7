/*
 * Steps the bonus states that the stable machine goes through once the level's bonus phase starts.
 * Most tests load the small board, enter one state with change() and then call its update by hand,
 * so their numbers count updates of that state and not frames of the game. Where a state hands on
 * is read from the machine's currentState. The states sit in bonusStates in the order they run,
 * and a hand-over is checked as a step from one index to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/GameItemActionType.h"
#include "engine/nodes/Scene.h"
#include "tests/support/RecordingForm.h"
#include "tests/turn/BoosterStage.h"
#include "tests/turn/TurnFixture.h"
#include "turn/BatteryState.h"
#include "turn/BonusAutoBombState.h"
#include "turn/BonusLastBombState.h"
#include "turn/BonusStepToLineState.h"
#include "turn/FallingMatchState.h"
#include "turn/GameOverState.h"
#include "turn/StableStateMachine.h"

namespace {

using T = GameItemActionType;

// Three plain animals over a row of specials; the specials make the move.
const char* const BOARD = R"(
    1  2  3
    2L 3W 1L
)";

class BonusStateTest : public BoosterStage {
protected:
    StableStateMachine* stable() const { return machine->fallingMatchState->stableMachine; }
    BaseStableState* bonus(size_t i) const { return stable()->bonusStates[i]; }
    template <class State>
    State* bonusState(size_t i) const {
        // The cast is unchecked, so the index must fit the type asked for: 0 auto bomb, 1 step to
        // line, 2 last bomb, 3 game over.
        return static_cast<State*>(bonus(i));
    }

    void updates(BaseStableState* state, int n) {
        // Calls the state itself and not the machine, so the remaining updates still reach it
        // after it has handed on.
        for (int i = 0; i < n; ++i) state->update(1.0f / 60.0f);
    }

    int blasted() const {
        int n = 0;
        logic->forEachItems([&n](GameItemData* cell) { n += cell->status == ItemStatus::Blasted; }, true);
        return n;
    }

    int linesMade() const {
        int n = 0;
        // Looks at the top row alone, where the three plain animals of BOARD lie; the 3L and 1L
        // below must not be counted.
        for (const IntCoord& c : {IntCoord{0, 0}, IntCoord{0, 1}, IntCoord{0, 2}}) {
            int special = logic->book.get(c)->specialType;
            n += special == SpecialType::Line || special == SpecialType::Column;
        }
        return n;
    }
};

TEST_F(BonusStateTest, SetBonusFlagStartsTheBonusListWhenTheBoardSettles) {
    load(BOARD);
    logic->bonusPhase = true;
    // No state is entered by hand here: the phase flag and the falling check have to bring the
    // machine to the first bonus state within two frames.
    logic->setNeedCheckFalling(true);
    frames(2);
    EXPECT_EQ(stable()->currentState, bonus(0));
}

TEST_F(BonusStateTest, AutoBombSetsOffTheFirstSpecialOnThe129thUpdateThenEvery10th) {
    load(BOARD);
    auto* state = bonusState<BonusAutoBombState>(0);
    stable()->change(state);
    updates(state, 128);
    EXPECT_EQ(blasted(), 0);
    updates(state, 1);
    EXPECT_EQ(blasted(), 1);
    updates(state, 9);
    EXPECT_EQ(blasted(), 1);
    updates(state, 1);
    EXPECT_EQ(blasted(), 2);
    // The second special went at update 139. These twenty end at 159 and take in 149, when the
    // third goes; no successor is chosen by then.
    updates(state, 20);
    EXPECT_EQ(blasted(), 3);
    EXPECT_EQ(state->next, nullptr);
    updates(state, 10);
    EXPECT_EQ(stable()->currentState, bonus(1)) << "nothing left to set off";
}

TEST_F(BonusStateTest, StoppedAutoBombStartsAfreshWhenEnteredAgain) {
    load(BOARD);
    auto* state = bonusState<BonusAutoBombState>(0);
    stable()->change(state);
    state->stopUpdate();
    // Well past the 129 updates that would set off the first special, so the quiet comes from the
    // stop.
    updates(state, 200);
    EXPECT_EQ(blasted(), 0);
    stable()->onExit();
    // The same object is entered again, so entry has to clear the stopped flag and restart the
    // count: the special again needs the full 129 updates.
    stable()->change(state);
    EXPECT_FALSE(state->stopped);
    updates(state, 129);
    EXPECT_EQ(blasted(), 1);
}

TEST_F(BonusStateTest, StepsTurnFiveMovesAndThreeAnimalsIntoThreeLinePieces) {
    load(BOARD);
    // Keeps the flights' callbacks in otherDone, so the test decides when each one lands.
    form->runCallbacksAtOnce = false;
    logic->movesLeft = 5;
    auto* state = bonusState<BonusStepToLineState>(1);
    stable()->change(state);
    ASSERT_TRUE(state->active);
    // The smaller of five moves and three plain animals.
    EXPECT_EQ(state->pendingFlights, 3);
    EXPECT_EQ(form->count("setMoveEffect"), 1);
    updates(state, 8);
    EXPECT_EQ(linesMade(), 0);
    updates(state, 1);
    EXPECT_EQ(linesMade(), 1) << "a step every 9th update";
    // Steps fall on updates 9, 18 and 27, each spending one move for one line piece: 5 - 3 leaves
    // 2.
    updates(state, 18);
    EXPECT_EQ(linesMade(), 3);
    EXPECT_EQ(logic->movesLeft, 2);
    // Update 36 finds no plain animal left and spends the last two moves without a new line piece.
    updates(state, 9);
    EXPECT_EQ(logic->movesLeft, 0) << "spent at the fourth step";
    EXPECT_EQ(state->endMark, "flyend");
    EXPECT_EQ(state->next, nullptr) << "three flights are still out";
    std::vector<int> shown;
    for (const auto& call : form->callsOf("setMoveOrTimeCountCallback")) shown.push_back(call.ints.at(0));
    EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 1, 0}));
    ASSERT_EQ(form->otherDone.size(), 3u);
    const int score = logic->score;
    // A landed flight scores 1500. Two give 3000 and leave the effect up; the third gives 4500,
    // removes the effect and lets the state hand on.
    form->otherDone[0]();
    form->otherDone[1]();
    EXPECT_EQ(logic->score, score + 3000);
    EXPECT_EQ(form->count("removeMoveEffect"), 0);
    form->otherDone[2]();
    EXPECT_EQ(logic->score, score + 4500);
    EXPECT_EQ(form->count("removeMoveEffect"), 1);
    EXPECT_EQ(stable()->currentState, bonus(2)) << "handed on after the third flight";
}

TEST_F(BonusStateTest, WithoutAFormTheFlightsLandAtOnceAndTheStepWithoutACellHandsOn) {
    load(BOARD, false);
    logic->movesLeft = 5;
    auto* state = bonusState<BonusStepToLineState>(1);
    stable()->change(state);
    // Three steps of nine updates. With no form to hold them the flights are over already, yet the
    // state stays until a step looks for a cell in vain.
    updates(state, 27);
    EXPECT_EQ(linesMade(), 3);
    EXPECT_EQ(state->pendingFlights, 0);
    EXPECT_EQ(stable()->currentState, state) << "not before the step that finds no cell";
    updates(state, 9);
    EXPECT_EQ(logic->movesLeft, 0);
    EXPECT_EQ(stable()->currentState, bonus(2));
    EXPECT_EQ(logic->score, 4500);
}

TEST_F(BonusStateTest, StepsHandOnAtOnceWithoutMoves) {
    load(BOARD);
    logic->movesLeft = 0;
    // Entering is enough: with no moves to spend the state passes on before its first update.
    stable()->change(bonus(1));
    EXPECT_EQ(stable()->currentState, bonus(2));
}

TEST_F(BonusStateTest, LastBombSetsOffOneSpecialEvery31Updates) {
    load(BOARD);
    auto* state = bonusState<BonusLastBombState>(2);
    stable()->change(state);
    updates(state, 30);
    EXPECT_EQ(blasted(), 0);
    updates(state, 1);
    EXPECT_EQ(blasted(), 1);
    // The count starts over after a blast, so the second special goes on update 62.
    updates(state, 31);
    EXPECT_EQ(blasted(), 2);
}

// Checks at the pass that every state has put its marks back.
class MarkCheckingForm : public m3test::RecordingForm {
public:
    void passLevel(int score) override {
        // Reads the mark while the call is being made, since afterwards it could no longer be told
        // whether closing came before or after the pass.
        marked = cell && cell->effectedKinds.count(Tile::Battery) != 0;
        RecordingForm::passLevel(score);
    }
    GameItemData* cell = nullptr;
    // Starts true, so a pass that never comes fails the final check too.
    bool marked = true;
};

TEST_F(BonusStateTest, GameOverClosesTheMachineBeforeItPassesTheLevel) {
    // Loaded without a form, so that the checking form can take its place below.
    load("bat(5) 1 2\n2L 3W 1\n", false);
    auto* checking = eng::createWithInit<MarkCheckingForm>();
    scene->addChild(checking);
    logic->form = checking;
    checking->cell = at(0, 0);
    // A counter of zero makes the battery count as matched, which the assertion confirms before
    // play() is called.
    at(0, 0)->property.values = {0};
    auto* battery = findState<BatteryState>(stable()->onMatchStates);
    ASSERT_TRUE(battery->isMatched());
    battery->play();
    auto* state = bonusState<GameOverState>(3);
    stable()->change(state);
    updates(state, 30);
    EXPECT_EQ(logic->playStatus, GamePlayStatusPlaying);
    updates(state, 1);
    EXPECT_EQ(stable()->currentState, nullptr);
    EXPECT_EQ(logic->playStatus, GamePlayStatusPassed);
    EXPECT_EQ(checking->count("passLevel"), 1);
    EXPECT_FALSE(checking->marked);
    // Unhooks the test's own form, so logic does not keep it beyond this test.
    logic->form = nullptr;
}

}  // namespace
