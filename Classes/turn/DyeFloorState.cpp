#include "turn/DyeFloorState.h"

void DyeFloorState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void DyeFloorState::onComplete() {
    completeTurn();
}

void DyeFloorState::onExit() {
    exitTurn();
}

int DyeFloorState::play() {
    // The rule is not played yet: nothing qualifies, so the turn hands on.
    return 0;
}
