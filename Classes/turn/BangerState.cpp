#include "turn/BangerState.h"

void BangerState::onEnter() {
    BaseStableState::onEnter();
    pendingCount = play();
}

void BangerState::onComplete() {
    completeMatch();
}

bool BangerState::isMatched() {
    // The rule is not played yet: nothing qualifies, so the state never fires.
    return false;
}

int BangerState::play() {
    return 0;
}
