#include "turn/BonusStepToLineState.h"

void BonusStepToLineState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    // The bonus of a won level is paid by the level logic; this state only hands on.
    nextState();
}

void BonusStepToLineState::onExit() {
    BaseStableState::onExit();
    next = nullptr;
}
