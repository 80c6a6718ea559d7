#include "turn/DandelionState.h"

void DandelionState::onEnter() {
    BaseStableState::onEnter();
    pendingCount = play();
}

void DandelionState::onComplete() {
    completeMatch();
}

bool DandelionState::isMatched() {
    // The rule is not played yet: nothing qualifies, so the state never fires.
    return false;
}

int DandelionState::play() {
    return 0;
}
