/*
 * Gives venom its chance to spread and hands on once every required handling has set its bit in
 * frameCount. A spread sets the bit from its callback; when nothing spreads, tryHandleVenom sets
 * it at once through the same checkAllTypeBlocker.
 */
#include "turn/InactiveBlockerState.h"

#include "board/GameBoardLogic.h"
#include "resolve/GameExtandPlayLogic.h"

void InactiveBlockerState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    frameCount = 0;
    venomSpread = false;
    // Set before tryHandleVenom, which may finish immediately and then reads this list.
    requiredFlags = {static_cast<int>(SpecialHandlerCompleteFlag::Venom)};
    tryHandleVenom();
}

void InactiveBlockerState::onExit() {
    BaseStableState::onExit();
    next = nullptr;
    frameCount = 0;
    venomSpread = false;
}

void InactiveBlockerState::tryHandleVenom() {
    // Destroying venom during the move holds it back for this turn.
    if (!logic->venomDestroyedInStep) {
        auto done = [this]() { checkAllTypeBlocker(SpecialHandlerCompleteFlag::Venom); };
        if (GameExtandPlayLogic::checkVenomSpread(logic, done)) {
            venomSpread = true;
            return;
        }
    }
    checkAllTypeBlocker(SpecialHandlerCompleteFlag::Venom);
}

void InactiveBlockerState::checkAllTypeBlocker(SpecialHandlerCompleteFlag flag) {
    markDone(static_cast<int>(flag));
    handOnWhenDone();
}

void InactiveBlockerState::markDone(int flag) {
    // frameCount serves as a bit mask in this state: Venom is 0, so 1 << 0 turns the mask from 0
    // into 1.
    frameCount |= 1 << flag;
}

void InactiveBlockerState::handOnWhenDone() {
    for (int flag : requiredFlags) {
        if ((frameCount & (1 << flag)) == 0) return;
    }
    nextState();
    if (venomSpread) logic->setNeedCheckFalling(false);
}
