#pragma once

#include <vector>

#include "turn/BaseStableState.h"

class GameItemData;

// Dyes the animals that stand on dye floors.
class DyeFloorState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Lists the animals on dye floors that take the dye this turn.
    bool isMatched() override;
    // Queues the records of this turn and answers how many.
    int play();

    // Not owned; rebuilt at every entry.
    std::vector<GameItemData*> dyeItems;
};
