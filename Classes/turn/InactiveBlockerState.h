#pragma once

#include "turn/BaseStableState.h"

// Spreads venom when none was removed during the move.
class InactiveBlockerState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the records of this turn and answers how many.
    int play();
};
