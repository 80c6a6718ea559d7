#include "turn/ConveyorFloorState.h"

void ConveyorFloorState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void ConveyorFloorState::onComplete() {
    completeTurn();
}

void ConveyorFloorState::onExit() {
    exitTurn();
}

int ConveyorFloorState::play() {
    // The rule is not played yet: nothing qualifies, so the turn hands on.
    return 0;
}
