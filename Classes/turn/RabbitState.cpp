#include "turn/RabbitState.h"

void RabbitState::onEnter() {
    BaseStableState::onEnter();
    pendingCount = play();
}

void RabbitState::onComplete() {
    completeMatch();
}

bool RabbitState::isMatched() {
    // The rule is not played yet: nothing qualifies, so the state never fires.
    return false;
}

int RabbitState::play() {
    return 0;
}
