#include "turn/SpiderState.h"

void SpiderState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void SpiderState::onComplete() {
    completeTurn();
}

void SpiderState::onExit() {
    exitTurn();
}

int SpiderState::play() {
    // The rule is not played yet: nothing qualifies, so the turn hands on.
    return 0;
}
