#pragma once

#include "turn/BaseStableState.h"

// Sets off the special pieces left on a won board. The bonus list is never started while nothing sets the
// bonus phase.
class BonusAutoBombState : public BaseStableState {
public:
    void onEnter() override;
    void onExit() override;
};
