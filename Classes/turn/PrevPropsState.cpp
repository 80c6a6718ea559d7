#include "turn/PrevPropsState.h"

#include <utility>

#include "board/GameBoardLogic.h"

void PrevPropsState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    pendingCount = play();
    if (pendingCount == 0) handOver();
}

void PrevPropsState::onComplete() {
    BaseStableState::onComplete();
    if (pendingCount != 0) return;
    handOver();
    logic->setNeedCheckFalling(false);
}

void PrevPropsState::onExit() {
    BaseStableState::onExit();
    next = nullptr;
}

int PrevPropsState::play() {
    // Boosters are not placed yet: nothing is queued, so the state hands on at once.
    return 0;
}

void PrevPropsState::handOver() {
    nextState();
    if (!callback) return;
    // Cleared before the call, so a callback that re-enters the state cannot run twice.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    done();
}
