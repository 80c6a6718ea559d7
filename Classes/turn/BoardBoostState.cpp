#include "turn/BoardBoostState.h"

void BoardBoostState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void BoardBoostState::onComplete() {
    completeTurn();
}

void BoardBoostState::onExit() {
    exitTurn();
}

int BoardBoostState::play() {
    // The rule is not played yet: nothing qualifies, so the turn hands on.
    return 0;
}
