#pragma once

#include <set>

#include "turn/OnMatchState.h"

// Breaks a crown whose cell is free.
class CrownState : public OnMatchState {
public:
    bool isMatched() override;
    int play() override;

    std::set<GameItemData*> cells;
};
