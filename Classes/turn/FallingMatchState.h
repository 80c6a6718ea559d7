#pragma once

#include <functional>

#include "turn/GameState.h"

class StableStateMachine;

// Resolves falls and matches frame by frame and runs the settled-board rules
// once the board has come to rest.
class FallingMatchState final : public GameState {
public:
    FallingMatchState() = default;
    ~FallingMatchState();
    FallingMatchState(const FallingMatchState&) = delete;
    FallingMatchState& operator=(const FallingMatchState&) = delete;

    void init(StateMachine* owner) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void afterRefreshStable() override;
    void onBoardStableBegan() override;
    void onBoardStableEnded() override;

    // Plays the pre-level boosters now; the callback runs once they are on the board.
    void switchToPrevPropsState(const std::function<void()>& callback);

    StableStateMachine* stableMachine = nullptr;
};
