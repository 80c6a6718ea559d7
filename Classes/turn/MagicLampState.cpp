#include "turn/MagicLampState.h"

void MagicLampState::onEnter() {
    BaseStableState::onEnter();
    pendingCount = play();
}

void MagicLampState::onComplete() {
    completeMatch();
}

bool MagicLampState::isMatched() {
    // The rule is not played yet: nothing qualifies, so the state never fires.
    return false;
}

int MagicLampState::play() {
    return 0;
}
