#pragma once

#include "turn/BaseStableState.h"

// Turns the guns.
class GunRotateState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the records of this turn and answers how many.
    int play();
};
