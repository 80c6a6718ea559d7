#include "turn/TarotState.h"

void TarotState::onEnter() {
    BaseStableState::onEnter();
    pendingCount = play();
}

void TarotState::onComplete() {
    completeMatch();
}

bool TarotState::isMatched() {
    // The rule is not played yet: nothing qualifies, so the state never fires.
    return false;
}

int TarotState::play() {
    return 0;
}
