#pragma once

#include "turn/BaseStableState.h"

// Sets off the line pieces made from remaining moves. The bonus list is never started while nothing sets the
// bonus phase.
class BonusLastBombState : public BaseStableState {
public:
    void onEnter() override;
    void onExit() override;
};
