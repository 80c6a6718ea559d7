#pragma once

#include <set>
#include <vector>

#include "board/IntCoord.h"
#include "turn/OnMatchState.h"

// Reveals a tarot card once no ice is left over it.
class TarotState : public OnMatchState {
public:
    bool isMatched() override;
    int play() override;

    // The cards free of ice, in page order.
    std::vector<GameItemData*> cells;

private:
    // Whether no cell of the card's rectangle holds ice.
    bool iceFree(const IntCoord& card, const IntCoord& corner) const;

    // Cards whose far corner is missing are left alone; each is reported once.
    std::set<IntCoord> _reported;
};
