#pragma once

#include "turn/BaseStableState.h"

// Lets the spiders move and spin.
class SpiderState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the records of this turn and answers how many.
    int play();
};
