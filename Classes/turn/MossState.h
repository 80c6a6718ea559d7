#pragma once

#include "turn/BaseStableState.h"

// Spreads moss when none was hit during the move.
class MossState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the records of this turn and answers how many.
    int play();
};
