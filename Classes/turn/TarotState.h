#pragma once

#include "turn/BaseStableState.h"

// Reveals a tarot card once no ice is left over it.
class TarotState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    bool isMatched() override;
    // Queues one record per collected cell and answers how many.
    int play();
};
