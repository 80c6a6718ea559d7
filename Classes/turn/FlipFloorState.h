#pragma once

#include "turn/BaseStableState.h"

// Hits the flip floors.
class FlipFloorState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the records of this turn and answers how many.
    int play();
};
