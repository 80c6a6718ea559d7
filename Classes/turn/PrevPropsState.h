#pragma once

#include "turn/BaseStableState.h"

// Puts the boosters chosen before the level on the board. Also entered
// directly when the level applies them, with a callback for when it is done.
class PrevPropsState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues the booster records and answers how many.
    int play();

private:
    // Hands on to the next state and runs the stored callback once.
    void handOver();
};
