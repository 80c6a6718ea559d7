#include "turn/CrystalBottleState.h"

void CrystalBottleState::onEnter() {
    BaseStableState::onEnter();
    pendingCount = play();
}

void CrystalBottleState::onComplete() {
    completeMatch();
}

bool CrystalBottleState::isMatched() {
    // The rule is not played yet: nothing qualifies, so the state never fires.
    return false;
}

int CrystalBottleState::play() {
    return 0;
}
