#include "turn/GunBombState.h"

void GunBombState::onEnter() {
    BaseStableState::onEnter();
    pendingCount = play();
}

void GunBombState::onComplete() {
    completeMatch();
}

bool GunBombState::isMatched() {
    // The rule is not played yet: nothing qualifies, so the state never fires.
    return false;
}

int GunBombState::play() {
    return 0;
}
