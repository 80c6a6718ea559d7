/*
 * Checks the outer turn machine: entering and leaving its states, and the swap records that the
 * swap state counts down. A test enters a state, queues a record, and calls frame() once per
 * update, then reads the swap list, the current state and the recorded sounds. A wish to change is
 * stored in the current state's nextState and carried out at the next update, while changeState
 * acts at once. The last tests reach into the settled-board machine held by the falling-match
 * state and check how the two machines start and end each other's phases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "tests/turn/TurnFixture.h"
#include "turn/FallingMatchState.h"
#include "turn/NeedRefreshState.h"
#include "turn/PrevPropsState.h"
#include "turn/StableStateMachine.h"
#include "turn/SwapState.h"
#include "turn/UsePropState.h"
#include "turn/WaitingState.h"

namespace {

const char* NO_CHANGE_SOUND = "sounds/battle_nochange.mp3";

// Counts matching play calls instead of testing for one, so a sound started twice would show as 2.
size_t noChangeSounds() {
    size_t played = 0;
    for (const eng::AudioEngine::Call& call : eng::AudioEngine::callsNamed("play")) {
        if (call.path == NO_CHANGE_SOUND) ++played;
    }
    return played;
}

}  // namespace

using StateMachineTest = TurnFixture;

// Creation enters no state. Work begins with changeState or initState, and a null nextState means
// that no change is pending.
TEST_F(StateMachineTest, CreateBuildsFourStatesAndLeavesNoneCurrent) {
    EXPECT_EQ(machine->logic, logic);
    EXPECT_EQ(machine->currentState, nullptr);
    std::vector<GameState*> states = {machine->fallingMatchState, machine->waitingState, machine->swapState,
                                      machine->usePropState};
    for (GameState* state : states) {
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->machine, machine);
        EXPECT_EQ(state->logic, logic);
        EXPECT_EQ(state->nextState, nullptr);
    }
    ASSERT_NE(machine->fallingMatchState->stableMachine, nullptr);
    EXPECT_EQ(machine->fallingMatchState->stableMachine->logic, logic);
}

TEST_F(StateMachineTest, NothingHappensBeforePlayStarts) {
    // Serves as a marker: entering the falling-match state resets this counter to 0, so an
    // unchanged 4 shows that no call below entered it.
    logic->productCounter = 4;
    frame();
    machine->onSwapBegan();
    machine->onBoardStableBegan();
    machine->onBoardStableEnded();
    machine->afterRefreshStable();
    machine->changeState(nullptr);
    EXPECT_EQ(machine->currentState, nullptr);
    EXPECT_EQ(logic->productCounter, 4);
    EXPECT_FALSE(logic->waiting);
}

TEST_F(StateMachineTest, InitStateEntersFallingMatchAndRunsSetup) {
    // The waiting state is entered first, so that its exit has a visible effect when initState
    // replaces it.
    machine->changeState(machine->waitingState);
    ASSERT_TRUE(logic->waiting);
    logic->productCounter = 4;
    machine->initState();
    EXPECT_EQ(machine->currentState, machine->fallingMatchState);
    EXPECT_FALSE(logic->waiting) << "leaving the waiting state stops the waiting operation";
    EXPECT_EQ(logic->productCounter, 0) << "entering runs the logic's set-up";
}

TEST_F(StateMachineTest, ChangeStateToTheCurrentStateExitsAndEntersAgain) {
    machine->initState();
    logic->productCounter = 7;
    // A pending change is planted before the re-entry. It must be gone afterwards, or the next
    // update would leave the state that was just entered.
    machine->fallingMatchState->nextState = machine->waitingState;
    machine->changeState(machine->fallingMatchState);
    EXPECT_EQ(machine->currentState, machine->fallingMatchState);
    EXPECT_EQ(logic->productCounter, 0);
    EXPECT_EQ(machine->fallingMatchState->nextState, nullptr);
}

// Null is ignored before the exit step, which is why the waiting operation is still running
// afterwards.
TEST_F(StateMachineTest, ChangeStateWithNullKeepsTheCurrentState) {
    machine->changeState(machine->waitingState);
    machine->changeState(nullptr);
    EXPECT_EQ(machine->currentState, machine->waitingState);
    EXPECT_TRUE(logic->waiting);
}

TEST_F(StateMachineTest, PendingChangeTakesEffectAtTheNextUpdateAndUpdatesTheNewState) {
    machine->changeState(machine->waitingState);
    GameBoardActionDataSet* swap = queue(GameBoardActionArray::Swap, GameItemActionType::SwapItem, 6);
    // The call does two things at different times: waiting stops immediately, but the change of
    // state is only stored. The record therefore stays New until the next frame, which changes
    // state and then updates the new state.
    machine->onSwapBegan();
    EXPECT_FALSE(logic->waiting) << "a swap closes the board at once";
    EXPECT_EQ(machine->waitingState->nextState, machine->swapState);
    EXPECT_EQ(machine->currentState, machine->waitingState);
    EXPECT_EQ(swap->state, GameBoardActionDataSet::New);

    frame();
    EXPECT_EQ(machine->currentState, machine->swapState);
    EXPECT_EQ(machine->waitingState->nextState, nullptr) << "the waiting state clears its change on exit";
    EXPECT_EQ(swap->state, GameBoardActionDataSet::Running)
        << "the new state plays in the frame it is entered";
}

// No change is stored when the swap state is already current, so the state is not exited and
// entered again, and the queued record still starts normally.
TEST_F(StateMachineTest, SwapBeganWhileSwappingChangesNothing) {
    machine->changeState(machine->swapState);
    GameBoardActionDataSet* swap = queue(GameBoardActionArray::Swap, GameItemActionType::SwapItem, 6);
    machine->onSwapBegan();
    EXPECT_EQ(machine->swapState->nextState, nullptr);
    frame();
    EXPECT_EQ(machine->currentState, machine->swapState);
    EXPECT_EQ(swap->state, GameBoardActionDataSet::Running);
}

// One invalid swap from the drag to the return to waiting, frame by frame.
TEST_F(StateMachineTest, InvalidSwapFollowsItsFrameTable) {
    machine->changeState(machine->waitingState);
    queue(GameBoardActionArray::Swap, GameItemActionType::SwapItemFun, 6);
    machine->onSwapBegan();

    struct Expect {
        int update;
        GameItemActionType type;  // None: the list is empty
        int state;
        int frames;
        GameState* current;
        size_t sounds;
    };
    // Update 1 starts the record with 6 frames and update 2 shows 5, so update 8 shows -1. Update
    // 9 replaces it with a new return record of 6 frames. That one starts with the sound in update
    // 10, shows -1 in update 17 and is gone in 18; the stored change to waiting is carried out in
    // 19.
    const std::vector<Expect> table = {
        {1, GameItemActionType::SwapItemFun, 2, 6, machine->swapState, 0},
        {2, GameItemActionType::SwapItemFun, 2, 5, machine->swapState, 0},
        {8, GameItemActionType::SwapItemFun, 2, -1, machine->swapState, 0},
        {9, GameItemActionType::SwapItemFailed, 1, 6, machine->swapState, 0},
        {10, GameItemActionType::SwapItemFailed, 2, 6, machine->swapState, 1},
        {17, GameItemActionType::SwapItemFailed, 2, -1, machine->swapState, 1},
        {18, GameItemActionType::None, 0, 0, machine->swapState, 1},
        {19, GameItemActionType::None, 0, 0, machine->waitingState, 1},
    };
    int update = 0;
    for (const Expect& expect : table) {
        // The counter runs on across rows, so the rows must be in ascending order of update.
        // Updates between two rows are played but not checked.
        while (update < expect.update) {
            frame();
            ++update;
        }
        SCOPED_TRACE("update " + std::to_string(update));
        EXPECT_EQ(machine->currentState, expect.current);
        EXPECT_EQ(noChangeSounds(), expect.sounds);
        if (expect.type == GameItemActionType::None) {
            EXPECT_TRUE(swapList().empty());
            // Leaves before front() is called, which is undefined on an empty list.
            continue;
        }
        ASSERT_EQ(swapList().size(), 1u);
        const GameBoardActionDataSet* record = swapList().front();
        EXPECT_EQ(record->type, expect.type);
        EXPECT_EQ(record->state, expect.state);
        EXPECT_EQ(record->frames, expect.frames);
        EXPECT_EQ(record->from, (IntCoord{0, 0}));
        EXPECT_EQ(record->to, (IntCoord{0, 1}));
    }
    EXPECT_EQ(machine->swapState->nextState, nullptr);
    // Waiting is on again, so the board is open for another swap.
    EXPECT_TRUE(logic->waiting);
}

// A record of N frames started in update k is done in update k + N + 2.
TEST_F(StateMachineTest, ReturnRecordEndsAfterItsOwnFrameCount) {
    // With 0 frames the record starts in update 1, drops to -1 in update 2 and is removed in
    // update 3. With 6 frames the same steps end in update 9.
    for (int frames : {0, 1, 6, 8}) {
        SCOPED_TRACE("frames " + std::to_string(frames));
        machine->changeState(machine->swapState);
        queue(GameBoardActionArray::Swap, GameItemActionType::SwapItemFailed, static_cast<float>(frames));
        int update = 0;
        // The limit of 100 keeps a record that never finishes from hanging the test; the check on
        // the update count then fails instead.
        while (!swapList().empty() && update < 100) {
            frame();
            ++update;
        }
        EXPECT_EQ(update, 1 + frames + 2);
        EXPECT_EQ(machine->swapState->nextState, machine->waitingState);
        // Removing the record only stores the change, so the waiting state becomes current one
        // frame later.
        frame();
        EXPECT_EQ(machine->currentState, machine->waitingState);
    }
}

TEST_F(StateMachineTest, ValidSwapRunsItsCallbackOnceWhenDone) {
    machine->changeState(machine->swapState);
    int calls = 0;
    GameBoardActionDataSet* swap = queue(GameBoardActionArray::Swap, GameItemActionType::SwapItem, 6);
    swap->callback = [&]() {
        ++calls;
        // The callback chooses where the turn goes after a valid swap. The choice waits in
        // nextState, so the falling-match state is entered one frame after the callback has run.
        machine->swapState->nextState = machine->fallingMatchState;
    };
    // A record of 6 frames is done in update 1 + 6 + 2 = 9, so eight updates are the longest run
    // that must not yet call back.
    for (int update = 1; update <= 8; ++update) frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(swapList().size(), 1u);
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(swapList().empty());
    EXPECT_EQ(noChangeSounds(), 0u);
    // A non-zero marker again: its reset to 0 proves that the falling-match state was really
    // entered.
    logic->productCounter = 3;
    frame();
    EXPECT_EQ(machine->currentState, machine->fallingMatchState);
    EXPECT_EQ(logic->productCounter, 0);
    EXPECT_EQ(calls, 1);
}

// The callback adds to the swap list while the swap state is still working on it. The finished
// record is removed, and the added one stays New until the following frame, so it loses none of
// its 8 frames.
TEST_F(StateMachineTest, RefusedSwapQueuedFromTheCallbackPlaysFromTheNextFrame) {
    machine->changeState(machine->swapState);
    GameBoardActionDataSet* swap = queue(GameBoardActionArray::Swap, GameItemActionType::SwapItem, 0);
    swap->callback = [&]() { queue(GameBoardActionArray::Swap, GameItemActionType::SwapItemFailed, 8); };
    // Three frames finish a record of 0 frames: start, count to -1, done.
    frame();
    frame();
    frame();
    ASSERT_EQ(swapList().size(), 1u);
    EXPECT_EQ(swapList().front()->type, GameItemActionType::SwapItemFailed);
    EXPECT_EQ(swapList().front()->state, GameBoardActionDataSet::New);
    frame();
    EXPECT_EQ(swapList().front()->state, GameBoardActionDataSet::Running);
    EXPECT_EQ(noChangeSounds(), 1u);
}

TEST_F(StateMachineTest, OtherRecordsOnTheSwapListAreCountedButKept) {
    machine->changeState(machine->swapState);
    GameBoardActionDataSet* other = queue(GameBoardActionArray::Swap, GameItemActionType::Score, 0);
    frame();
    EXPECT_EQ(other->state, GameBoardActionDataSet::New) << "the swap view does not start other types";
    // Started by hand, since the swap view leaves this type at New. Two frames then bring a record
    // of 0 frames to Done, and the third shows that it is neither removed nor turned into a change
    // of state.
    other->state = GameBoardActionDataSet::Running;
    frame();
    frame();
    frame();
    ASSERT_EQ(swapList().size(), 1u);
    EXPECT_EQ(other->state, GameBoardActionDataSet::Done);
    EXPECT_EQ(machine->swapState->nextState, nullptr);
}

TEST_F(StateMachineTest, StableEndedFromFallingMatchReturnsToWaitingNextFrame) {
    machine->initState();
    StableStateMachine* stable = machine->fallingMatchState->stableMachine;
    // The head of the turn list is made current by hand, without playing it, so that clearing it
    // can be observed.
    stable->currentState = stable->turnStates.front();
    machine->onBoardStableEnded();
    EXPECT_EQ(stable->currentState, nullptr);
    // The inner machine is left immediately, but the outer change is only stored and needs the
    // next frame.
    EXPECT_EQ(machine->fallingMatchState->nextState, machine->waitingState);
    frame();
    EXPECT_EQ(machine->currentState, machine->waitingState);
    EXPECT_TRUE(logic->waiting);
}

// Differs from the normal end of the settled phase in one point: no change to waiting is stored,
// so the falling-match state goes on updating.
TEST_F(StateMachineTest, AfterRefreshStableLeavesTheSettledRulesButStaysInFallingMatch) {
    machine->initState();
    StableStateMachine* stable = machine->fallingMatchState->stableMachine;
    stable->currentState = stable->turnStates.front();
    machine->afterRefreshStable();
    EXPECT_EQ(stable->currentState, nullptr);
    EXPECT_EQ(machine->fallingMatchState->nextState, nullptr);
    frame();
    EXPECT_EQ(machine->currentState, machine->fallingMatchState);
}

TEST_F(StateMachineTest, StableBeganEntersTheSettledRules) {
    machine->initState();
    logic->playStatus = GamePlayStatusNone;  // the end of the turn is then not reported
    logic->moveRulesPending = true;
    machine->onBoardStableBegan();
    StableStateMachine* stable = machine->fallingMatchState->stableMachine;
    // Index 13 is the last of the 14 turn states. It stays current because the entry after it is
    // the closing null.
    EXPECT_EQ(stable->currentState, stable->turnStates[13]) << "every rule handed on to the last one";
}

// The callback runs inside the switch call itself and is emptied afterwards, so a later pass
// through that state cannot run it again. The walk then goes on to the entry that follows in the
// turn list.
TEST_F(StateMachineTest, PrevPropsSwitchRunsTheCallbackOnceAndGoesOn) {
    machine->initState();
    int calls = 0;
    machine->fallingMatchState->switchToPrevPropsState([&]() { ++calls; });
    StableStateMachine* stable = machine->fallingMatchState->stableMachine;
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stable->prevPropsState->callback);
    EXPECT_EQ(stable->currentState, static_cast<BaseStableState*>(stable->needRefreshState));
}
