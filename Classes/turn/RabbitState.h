#pragma once

#include <set>

#include "turn/OnMatchState.h"

// Brings an ingredient out through a rabbit hat. No list holds it: it never plays.
class RabbitState : public OnMatchState {
public:
    bool isMatched() override;
    int play() override;

    std::set<GameItemData*> cells;
};
