/*
 * Checks how the booster state works through the booster list, frame by frame. SetUp puts the
 * machine straight into that state, and the tests queue records and set their run state by hand
 * where a display would otherwise do so. They cover the countdown, the frame between done and
 * handled, the return to the waiting state after a reshuffle, and the clearing of the cells'
 * effect counters.
 */
#include <gtest/gtest.h>

#include "tests/turn/TurnFixture.h"
#include "turn/FallingMatchState.h"
#include "turn/UsePropState.h"
#include "turn/WaitingState.h"

class UsePropStateTest : public TurnFixture {
protected:
    void SetUp() override {
        TurnFixture::SetUp();
        machine->changeState(machine->usePropState);
    }
};

TEST_F(UsePropStateTest, EnterAndExitClearThePendingChange) {
    machine->usePropState->nextState = machine->waitingState;
    machine->usePropState->onExit();
    EXPECT_EQ(machine->usePropState->nextState, nullptr);
    // Set again because onExit has just cleared it; otherwise the check after onEnter would prove
    // nothing.
    machine->usePropState->nextState = machine->waitingState;
    machine->usePropState->onEnter();
    EXPECT_EQ(machine->usePropState->nextState, nullptr);
}

// A record done in one frame is handled in the next, and one without a
// booster of its own stays on the list.
TEST_F(UsePropStateTest, TimedRecordCountsDownAndWaitsOneFrameBeforeItIsHandled) {
    GameBoardActionDataSet* record = queue(GameBoardActionArray::Booster, GameItemActionType::Score, 2);
    record->state = GameBoardActionDataSet::Running;
    // The countdown runs below zero before the record ends: 2 gives 1, 0 and -1 while it is still
    // running. The fourth frame marks it done and leaves frames at -1, and the fifth handles it.
    const int expectedFrames[] = {1, 0, -1};
    for (int expected : expectedFrames) {
        frame();
        EXPECT_EQ(record->frames, expected);
        EXPECT_EQ(record->state, GameBoardActionDataSet::Running);
    }
    frame();
    EXPECT_EQ(record->state, GameBoardActionDataSet::Done);
    EXPECT_EQ(record->frames, -1);
    frame();
    ASSERT_EQ(boosterList().size(), 1u);
    EXPECT_EQ(record->state, GameBoardActionDataSet::Done);
    EXPECT_EQ(machine->usePropState->nextState, nullptr);
}

TEST_F(UsePropStateTest, RecordWithoutCountdownWaitsForItsDisplay) {
    // Queued with -1 frames, the record is untimed, so frames alone neither start nor finish it.
    // The test moves it to Running itself to show that it stays there as well.
    GameBoardActionDataSet* hammer =
        queue(GameBoardActionArray::Booster, GameItemActionType::PropsHammer, -1);
    ASSERT_FALSE(hammer->timed);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(hammer->state, GameBoardActionDataSet::New) << "no display starts it yet";
    hammer->state = GameBoardActionDataSet::Running;
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(hammer->state, GameBoardActionDataSet::Running);
    EXPECT_EQ(hammer->frames, GameBoardActionDataSet::NO_TIMEOUT);
}

TEST_F(UsePropStateTest, ReshuffleFlightHandsTheTurnBackToThePlayer) {
    GameBoardActionDataSet* flight =
        queue(GameBoardActionArray::Booster, GameItemActionType::PassRefreshItemFlying, -1);
    int calls = 0;
    flight->callback = [&]() { ++calls; };
    // Cleared beforehand, so that the flag can only be set below if handling the flight asked for
    // a fall check.
    logic->needCheckFalling = false;
    // Marked done by hand, so the very next frame handles it: the callback runs, the record leaves
    // the list and the waiting state becomes the successor.
    flight->state = GameBoardActionDataSet::Done;
    frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(boosterList().empty());
    EXPECT_EQ(machine->usePropState->nextState, machine->waitingState);
    EXPECT_FALSE(logic->needCheckFalling) << "no fall check after a reshuffle";
    frame();
    EXPECT_EQ(machine->currentState, machine->waitingState);
    // The frame that changes the state must not run the callback a second time.
    EXPECT_EQ(calls, 1);
}

TEST_F(UsePropStateTest, DoneRecordClearsTheBoardsEffectCounters) {
    GameItemData* cell = logic->book.get(IntCoord{1, 1});
    ASSERT_NE(cell, nullptr);
    // One counter above zero and one below, in different slots, so that clearing just the first
    // slot or just positive values would fail.
    cell->sideEffects[0] = 3;
    cell->sideEffects[3] = -2;
    GameBoardActionDataSet* record = queue(GameBoardActionArray::Booster, GameItemActionType::Score, 0);
    record->state = GameBoardActionDataSet::Done;
    frame();
    for (int64_t counter : cell->sideEffects) EXPECT_EQ(counter, 0);
}

TEST_F(UsePropStateTest, RecordsOfOtherListsAreNotPlayed) {
    GameBoardActionDataSet* swap = queue(GameBoardActionArray::Swap, GameItemActionType::SwapItem, 6);
    swap->state = GameBoardActionDataSet::Running;
    frame();
    // The count stays at 6 although the record is running, because this state advances the booster
    // list and leaves the swap list alone.
    EXPECT_EQ(swap->frames, 6);
}
