/*
 * Drives the falling board each frame together with a stable-state machine that it creates in
 * init() and owns. Board events enter or leave that machine, and the end of the stable phase also
 * asks for the waiting state.
 */
#include "turn/FallingMatchState.h"

#include "board/GameBoardLogic.h"
#include "turn/PrevPropsState.h"
#include "turn/StableStateMachine.h"
#include "turn/StateMachine.h"
#include "turn/WaitingState.h"

FallingMatchState::~FallingMatchState() {
    delete stableMachine;
}

void FallingMatchState::init(StateMachine* owner) {
    GameState::init(owner);
    stableMachine = StableStateMachine::create(logic);
}

void FallingMatchState::update(float dt) {
    logic->fallingMatchUpdate(dt);
    stableMachine->update(dt);
}

void FallingMatchState::onEnter() {
    logic->setup();
    // Drops a request left from an earlier stay in this state.
    nextState = nullptr;
}

void FallingMatchState::onExit() {
    nextState = nullptr;
}

void FallingMatchState::afterRefreshStable() {
    stableMachine->onExit();
}

void FallingMatchState::onBoardStableBegan() {
    stableMachine->onEnter();
}

void FallingMatchState::onBoardStableEnded() {
    nextState = machine->waitingState;
    stableMachine->onExit();
}

void FallingMatchState::switchToPrevPropsState(const std::function<void()>& callback) {
    PrevPropsState* state = stableMachine->prevPropsState;
    // Set before the change, so the callback is already in place when the state is entered.
    state->callback = callback;
    stableMachine->change(state);
}
