#include "turn/BonusLastBombState.h"

void BonusLastBombState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    // The bonus of a won level is paid by the level logic; this state only hands on.
    nextState();
}

void BonusLastBombState::onExit() {
    BaseStableState::onExit();
    next = nullptr;
}
