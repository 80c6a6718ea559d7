#include "turn/ExploreState.h"

void ExploreState::onEnter() {
    BaseStableState::onEnter();
    pendingCount = play();
}

void ExploreState::onComplete() {
    completeMatch();
}

bool ExploreState::isMatched() {
    // The rule is not played yet: nothing qualifies, so the state never fires.
    return false;
}

int ExploreState::play() {
    return 0;
}
