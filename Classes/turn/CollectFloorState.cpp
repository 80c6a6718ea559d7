#include "turn/CollectFloorState.h"

void CollectFloorState::onEnter() {
    BaseStableState::onEnter();
    pendingCount = play();
}

void CollectFloorState::onComplete() {
    completeMatch();
}

bool CollectFloorState::isMatched() {
    // The rule is not played yet: nothing qualifies, so the state never fires.
    return false;
}

int CollectFloorState::play() {
    return 0;
}
