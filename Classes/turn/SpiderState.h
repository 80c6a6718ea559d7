#pragma once

#include <vector>

#include "turn/BaseStableState.h"

class GameItemData;

// Lets the spiders grow and, once grown, jump onto other pieces.
class SpiderState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Clears this move's spider marks once the machine is left.
    void onSleep() override;
    // Queues the records of this turn and answers how many.
    int play();

    // The spider cells of the last run, in page order.
    std::vector<GameItemData*> spiders;

private:
    void collect(std::vector<GameItemData*>& candidates);
    static void arrange(std::vector<GameItemData*>& candidates);
    bool act(GameItemData* spider, std::vector<GameItemData*>& candidates);
};
