#pragma once

#include "turn/BaseStableState.h"

// Breaks a crown whose cell is free.
class CrownState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    bool isMatched() override;
    // Queues one record per collected cell and answers how many.
    int play();
};
