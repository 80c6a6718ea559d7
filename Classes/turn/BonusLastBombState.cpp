#include "turn/BonusLastBombState.h"

#include "resolve/BombItemLogic.h"

namespace {
constexpr int EVERY = 31;
}

void BonusLastBombState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
}

void BonusLastBombState::onExit() {
    BaseStableState::onExit();
    next = nullptr;
}

// The frames are counted in pendingCount; once nothing is left the hand-on is
// tried at every update until the board is at rest.
void BonusLastBombState::update(float) {
    if (stopped) return;
    if (++pendingCount < EVERY) return;
    if (BombItemLogic::bonusTime_RandomBombOne(logic, true)) {
        pendingCount = 0;
    } else {
        handOn();
    }
}
