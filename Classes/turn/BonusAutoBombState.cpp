#include "turn/BonusAutoBombState.h"

void BonusAutoBombState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    // The bonus of a won level is paid by the level logic; this state only hands on.
    nextState();
}

void BonusAutoBombState::onExit() {
    BaseStableState::onExit();
    next = nullptr;
}
