#pragma once

#include "turn/BaseStableState.h"

// Sets off a chain of firecrackers.
class BangerState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    bool isMatched() override;
    // Queues one record per collected cell and answers how many.
    int play();
};
