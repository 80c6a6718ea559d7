#include "turn/FlipFloorState.h"

void FlipFloorState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void FlipFloorState::onComplete() {
    completeTurn();
}

void FlipFloorState::onExit() {
    exitTurn();
}

int FlipFloorState::play() {
    // The rule is not played yet: nothing qualifies, so the turn hands on.
    return 0;
}
