#pragma once

#include <vector>

#include "turn/OnMatchState.h"

// Collects a furball standing on a floor of its own colour.
class CollectFloorState : public OnMatchState {
public:
    bool isMatched() override;
    int play() override;

    // In page order.
    std::vector<GameItemData*> cells;
};
