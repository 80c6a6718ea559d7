#pragma once

#include "turn/BaseStableState.h"

// Walks the explore heroes with the power gathered.
class ExploreState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    bool isMatched() override;
    // Queues one record per collected cell and answers how many.
    int play();
};
