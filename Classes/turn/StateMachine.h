#pragma once

class FallingMatchState;
class GameBoardLogic;
class GameState;
class SwapState;
class UsePropState;
class WaitingState;

// The turn machine of a level: falling and matching, waiting for the player,
// playing a swap, playing a booster. All timing comes from the frames in
// which update runs.
class StateMachine {
public:
    static StateMachine* create(GameBoardLogic* logic);
    ~StateMachine();
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Starts play in the falling-and-matching state.
    void initState();
    // Applies a pending change of the current state, then updates the current state.
    void update(float dt);
    // Immediate switch; re-enters the current state when given it again.
    void changeState(GameState* state);

    void afterRefreshStable();
    void onBoardStableBegan();
    void onBoardStableEnded();
    void onSwapBegan();

    // Kept for callers of the old interface; changes nothing.
    void nextState() {}

    GameBoardLogic* logic = nullptr;
    GameState* currentState = nullptr;
    WaitingState* waitingState = nullptr;
    SwapState* swapState = nullptr;
    FallingMatchState* fallingMatchState = nullptr;
    UsePropState* usePropState = nullptr;

private:
    explicit StateMachine(GameBoardLogic* owner) : logic(owner) {}
    void enter(GameState* state);
};
