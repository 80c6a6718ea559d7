#include "turn/BatteryState.h"

void BatteryState::onEnter() {
    BaseStableState::onEnter();
    pendingCount = play();
}

void BatteryState::onComplete() {
    completeMatch();
}

bool BatteryState::isMatched() {
    // The rule is not played yet: nothing qualifies, so the state never fires.
    return false;
}

int BatteryState::play() {
    return 0;
}
