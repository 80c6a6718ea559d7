#pragma once

#include "turn/BaseStableState.h"

// Sets off a charged battery.
class BatteryState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    bool isMatched() override;
    // Queues one record per collected cell and answers how many.
    int play();
};
