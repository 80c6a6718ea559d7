#include "turn/GunRotateState.h"

void GunRotateState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void GunRotateState::onComplete() {
    completeTurn();
}

void GunRotateState::onExit() {
    exitTurn();
}

int GunRotateState::play() {
    // The rule is not played yet: nothing qualifies, so the turn hands on.
    return 0;
}
