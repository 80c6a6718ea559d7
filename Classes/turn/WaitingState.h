#pragma once

#include "turn/GameState.h"

// The board waits for the player; touches reach the interactions only here.
class WaitingState final : public GameState {
public:
    void onEnter() override;
    void onExit() override;
    void onSwapBegan() override;
};
