#include "turn/LiftState.h"

void LiftState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void LiftState::onComplete() {
    completeTurn();
}

void LiftState::onExit() {
    exitTurn();
}

int LiftState::play() {
    // The rule is not played yet: nothing qualifies, so the turn hands on.
    return 0;
}
