#pragma once

#include <utility>
#include <vector>

#include "board/IntCoord.h"
#include "turn/BaseStableState.h"

// Spreads moss onto one neighbour when none was hit during the move.
class MossState : public BaseStableState {
public:
    // Side neighbours in the order the candidates are listed.
    static const std::vector<IntCoord> OFFSETS;

    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Lists the possible spreads; false when the move hit moss or none is possible.
    bool isMatched() override;
    bool isMossInvadeEnable(const IntCoord& target) const;
    // Queues the spread record and answers how many.
    int play();

    std::vector<std::pair<IntCoord, IntCoord>> invadePairs;
};
