#pragma once

#include <vector>

#include "turn/OnMatchState.h"

// Walks the explore heroes with the power gathered.
class ExploreState : public OnMatchState {
public:
    bool isMatched() override;
    int play() override;

    // In page order.
    std::vector<GameItemData*> cells;
};
