#include "turn/WormHoleState.h"

void WormHoleState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void WormHoleState::onComplete() {
    completeTurn();
}

void WormHoleState::onExit() {
    exitTurn();
}

int WormHoleState::play() {
    // The rule is not played yet: nothing qualifies, so the turn hands on.
    return 0;
}
