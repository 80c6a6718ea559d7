#pragma once

#include "turn/BaseStableState.h"

// Turns remaining moves into line pieces. The bonus list is never started while nothing sets the bonus phase.
class BonusStepToLineState : public BaseStableState {
public:
    void onEnter() override;
    void onExit() override;
};
