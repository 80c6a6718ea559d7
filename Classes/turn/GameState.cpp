/*
 * Links a state to its machine, level logic and view, and supplies empty hooks so that a derived
 * state overrides only those it needs.
 */
#include "turn/GameState.h"

#include "board/GameBoardLogic.h"
#include "turn/StateMachine.h"

void GameState::init(StateMachine* owner) {
    machine = owner;
    logic = owner->logic;
    // The logic may be null here, but the owner may not.
    boardView = logic != nullptr ? logic->view : nullptr;
}

void GameState::update(float) {}
void GameState::onEnter() {}
void GameState::onExit() {}
void GameState::afterRefreshStable() {}
void GameState::onBoardStableBegan() {}
void GameState::onBoardStableEnded() {}
void GameState::onSwapBegan() {}
