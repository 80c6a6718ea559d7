/*
 * Holds the four states of play and passes frames and board events to the current one. A switch
 * comes either at once through changeState, or through the nextState a state sets on itself, which
 * update picks up at the start of the following frame. Events that arrive before initState has
 * chosen a state are dropped.
 */
#include "turn/StateMachine.h"

#include "turn/FallingMatchState.h"
#include "turn/SwapState.h"
#include "turn/UsePropState.h"
#include "turn/WaitingState.h"

StateMachine* StateMachine::create(GameBoardLogic* logic) {
    auto* machine = new StateMachine(logic);
    machine->fallingMatchState = new FallingMatchState();
    machine->fallingMatchState->init(machine);
    machine->waitingState = new WaitingState();
    machine->waitingState->init(machine);
    machine->swapState = new SwapState();
    machine->swapState->init(machine);
    machine->usePropState = new UsePropState();
    machine->usePropState->init(machine);
    return machine;
}

StateMachine::~StateMachine() {
    currentState = nullptr;
    delete waitingState;
    delete swapState;
    delete fallingMatchState;
    delete usePropState;
}

void StateMachine::initState() {
    changeState(fallingMatchState);
}

void StateMachine::enter(GameState* state) {
    if (currentState != nullptr) currentState->onExit();
    // The pointer changes before onEnter runs, so code called from there already finds the new
    // state as current.
    currentState = state;
    currentState->onEnter();
}

void StateMachine::update(float dt) {
    if (currentState == nullptr) return;
    // The target is passed by value, so it survives an onExit that clears nextState. The new state
    // also gets its first update in this same frame.
    if (currentState->nextState != nullptr) enter(currentState->nextState);
    currentState->update(dt);
}

void StateMachine::changeState(GameState* state) {
    if (state != nullptr) enter(state);
}

void StateMachine::afterRefreshStable() {
    if (currentState != nullptr) currentState->afterRefreshStable();
}

void StateMachine::onBoardStableBegan() {
    if (currentState != nullptr) currentState->onBoardStableBegan();
}

void StateMachine::onBoardStableEnded() {
    if (currentState != nullptr) currentState->onBoardStableEnded();
}

void StateMachine::onSwapBegan() {
    if (currentState != nullptr) currentState->onSwapBegan();
}
