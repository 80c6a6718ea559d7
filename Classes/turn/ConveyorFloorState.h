#pragma once

#include "turn/BaseStableState.h"

// Moves every item on a belt one cell along it.
class ConveyorFloorState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the records of this turn and answers how many.
    int play();
};
