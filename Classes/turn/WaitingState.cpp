#include "turn/WaitingState.h"

#include "board/GameBoardLogic.h"
#include "turn/StateMachine.h"
#include "turn/SwapState.h"

void WaitingState::onEnter() {
    nextState = nullptr;
    logic->startWaitingOperation();
}

void WaitingState::onExit() {
    logic->stopWaitingOperation();
    nextState = nullptr;
}

void WaitingState::onSwapBegan() {
    // Closing the board at once keeps the rest of the drag from queuing a second swap.
    logic->stopWaitingOperation();
    nextState = machine->swapState;
}
