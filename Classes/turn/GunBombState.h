#pragma once

#include "turn/BaseStableState.h"

// Fires a loaded gun bomb.
class GunBombState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    bool isMatched() override;
    // Queues one record per collected cell and answers how many.
    int play();
};
