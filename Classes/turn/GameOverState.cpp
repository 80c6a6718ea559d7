#include "turn/GameOverState.h"

#include "board/GameBoardLogic.h"
#include "turn/StableStateMachine.h"

namespace {
constexpr int WAIT_FRAMES = 30;
}

void GameOverState::onEnter() {
    next = nullptr;
    frameCount = 0;
}

void GameOverState::onExit() {
    next = nullptr;
}

void GameOverState::update(float) {
    if (frameCount++ < WAIT_FRAMES) return;
    // Every state puts its marks back before the level is declared passed.
    machine->onExit();
    logic->setGamePlayStatus(GamePlayStatusPassed);
}
