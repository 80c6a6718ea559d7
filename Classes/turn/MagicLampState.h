#pragma once

#include "turn/BaseStableState.h"

// Turns an empty magic lamp into a special piece.
class MagicLampState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    bool isMatched() override;
    // Queues one record per collected cell and answers how many.
    int play();
};
