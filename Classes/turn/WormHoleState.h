#pragma once

#include "turn/BaseStableState.h"

// Exchanges the items of linked worm holes.
class WormHoleState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the records of this turn and answers how many.
    int play();
};
