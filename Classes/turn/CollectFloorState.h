#pragma once

#include "turn/BaseStableState.h"

// Collects a furball standing on a floor of its own colour.
class CollectFloorState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    bool isMatched() override;
    // Queues one record per collected cell and answers how many.
    int play();
};
