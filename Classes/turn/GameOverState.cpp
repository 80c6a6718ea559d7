#include "turn/GameOverState.h"

void GameOverState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    // The bonus of a won level is paid by the level logic; this state only hands on.
    nextState();
}

void GameOverState::onExit() {
    BaseStableState::onExit();
    next = nullptr;
}
