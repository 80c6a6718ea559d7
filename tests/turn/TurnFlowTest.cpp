/*
 * Runs the turn machine through the level logic's frames on a board without matches and follows
 * how a settled turn ends. The falling-and-matching state settles in one frame and names its
 * successor, and the machine changes over in the next. The tests cover the way back to the waiting
 * state, the end of the level when no moves are left, and a waiting board that becomes dirty
 * again.
 */
#include <gtest/gtest.h>

#include "board/GameTarget.h"
#include "tests/turn/TurnFixture.h"
#include "turn/FallingMatchState.h"
#include "turn/StableStateMachine.h"
#include "turn/WaitingState.h"

// The turn machine driven by the level logic's frame loop on a board
// without matches: it settles in the first frame.
class TurnFlowTest : public TurnFixture {
protected:
    // Five moves left keep the level going once the board has settled; the test that sets them to
    // 0 gets the end of the level instead.
    void SetUp() override {
        TurnFixture::SetUp();
        logic->targets.targets.push_back(GameTarget("1_3", 10));
        logic->playStatus = GamePlayStatusPlaying;
        logic->movesLeft = 5;
        logic->moveLimit = 20;
    }

    StableStateMachine* stable() const { return machine->fallingMatchState->stableMachine; }
};

TEST_F(TurnFlowTest, SettledBoardHandsPlayBackToThePlayer) {
    // Both rounds use the same logic, so the machine is started afresh and the fall check is
    // requested again in each.
    for (bool moveSpent : {false, true}) {
        SCOPED_TRACE(moveSpent ? "after a move" : "without a move");
        logic->moveRulesPending = moveSpent;
        logic->needCheckFalling = true;
        machine->initState();
        frame();
        EXPECT_TRUE(logic->stable);
        EXPECT_FALSE(logic->moveRulesPending);
        EXPECT_EQ(stable()->currentState, nullptr) << "the settled rules are done";
        // After the first frame the change is merely pending in nextState; the second frame
        // carries it out.
        EXPECT_EQ(machine->fallingMatchState->nextState, machine->waitingState);
        frame();
        EXPECT_EQ(machine->currentState, machine->waitingState);
        EXPECT_TRUE(logic->waiting);
        EXPECT_EQ(logic->playStatus, GamePlayStatusPlaying);
    }
}

TEST_F(TurnFlowTest, SettledBoardWithoutMovesEndsTheLevel) {
    logic->movesLeft = 0;
    machine->initState();
    frame();
    EXPECT_EQ(logic->playStatus, GamePlayStatusEndReached);
    EXPECT_EQ(stable()->currentState, nullptr);
    // With no successor named, the further frame below leaves the machine where it is and the
    // player gets no turn.
    EXPECT_EQ(machine->fallingMatchState->nextState, nullptr);
    frame();
    EXPECT_EQ(machine->currentState, machine->fallingMatchState);
    EXPECT_FALSE(logic->waiting);
}

TEST_F(TurnFlowTest, DirtyBoardSwitchesBackAndSettlesAgain) {
    machine->initState();
    frame();
    frame();
    ASSERT_EQ(machine->currentState, machine->waitingState);
    // A further settling in falling-and-matching hands back again only once the board was dirty.
    logic->setNeedCheckFalling(true);
    // The setter itself switches the state, with no frame in between, and takes the turn from the
    // player. The way back needs two frames again: one to settle, one to change over.
    EXPECT_EQ(machine->currentState, machine->fallingMatchState);
    EXPECT_FALSE(logic->waiting);
    frame();
    EXPECT_EQ(machine->fallingMatchState->nextState, machine->waitingState);
    frame();
    EXPECT_EQ(machine->currentState, machine->waitingState);
}
