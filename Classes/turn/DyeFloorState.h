#pragma once

#include "turn/BaseStableState.h"

// Dyes the animals that stand on dye floors.
class DyeFloorState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the records of this turn and answers how many.
    int play();
};
