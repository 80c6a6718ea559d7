#include "turn/CrownState.h"

void CrownState::onEnter() {
    BaseStableState::onEnter();
    pendingCount = play();
}

void CrownState::onComplete() {
    completeMatch();
}

bool CrownState::isMatched() {
    // The rule is not played yet: nothing qualifies, so the state never fires.
    return false;
}

int CrownState::play() {
    return 0;
}
