#pragma once

#include "turn/BaseStableState.h"

// Scrolls a board taller than its visible page.
class BoardBoostState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the records of this turn and answers how many.
    int play();
};
