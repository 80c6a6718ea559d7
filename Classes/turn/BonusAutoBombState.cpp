#include "turn/BonusAutoBombState.h"

#include "resolve/BombItemLogic.h"

namespace {
constexpr int PAUSE_FRAMES = 120;
constexpr int EVERY = 10;
}  // namespace

void BonusAutoBombState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    frameCount = 0;
    elapsedFrames = 0;
    // Only looks: the furballs over the specials take their hit, nothing goes off yet.
    BombItemLogic::bonusTime_RandomBombOne(logic, false);
}

void BonusAutoBombState::onExit() {
    BaseStableState::onExit();
    next = nullptr;
    frameCount = 0;
    elapsedFrames = 0;
}

void BonusAutoBombState::update(float) {
    if (stopped) return;
    if (++elapsedFrames < PAUSE_FRAMES) return;
    if (frameCount++ < EVERY - 1) return;
    frameCount = 0;
    if (!BombItemLogic::bonusTime_RandomBombOne(logic, true)) handOn();
}
