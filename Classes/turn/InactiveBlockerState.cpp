#include "turn/InactiveBlockerState.h"

void InactiveBlockerState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void InactiveBlockerState::onComplete() {
    completeTurn();
}

void InactiveBlockerState::onExit() {
    exitTurn();
}

int InactiveBlockerState::play() {
    // The rule is not played yet: nothing qualifies, so the turn hands on.
    return 0;
}
