#pragma once

#include <vector>

#include "turn/BaseStableState.h"

// The blocker handlings this state can wait for; only venom is used.
enum class SpecialHandlerCompleteFlag : int { Venom = 0 };

// Spreads venom when none was destroyed during the move.
class InactiveBlockerState : public BaseStableState {
public:
    void onEnter() override;
    void onExit() override;
    // Starts the venom spread, or marks it done when nothing spreads.
    void tryHandleVenom();
    // Marks one handling done and hands on once every required one is.
    void checkAllTypeBlocker(SpecialHandlerCompleteFlag flag);

    bool venomSpread = false;
    std::vector<int> requiredFlags;

private:
    void markDone(int flag);
    void handOnWhenDone();
};
