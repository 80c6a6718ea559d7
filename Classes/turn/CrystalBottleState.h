#pragma once

#include "turn/BaseStableState.h"

// Spreads the crystals of a full crystal bottle.
class CrystalBottleState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    bool isMatched() override;
    // Queues one record per collected cell and answers how many.
    int play();
};
