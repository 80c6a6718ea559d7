#include "turn/MossState.h"

void MossState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void MossState::onComplete() {
    completeTurn();
}

void MossState::onExit() {
    exitTurn();
}

int MossState::play() {
    // The rule is not played yet: nothing qualifies, so the turn hands on.
    return 0;
}
