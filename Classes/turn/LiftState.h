#pragma once

#include "turn/BaseStableState.h"

// Moves the lifts along their routes.
class LiftState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the records of this turn and answers how many.
    int play();
};
