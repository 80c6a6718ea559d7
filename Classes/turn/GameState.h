#pragma once

class GameBoardLogic;
class GameBoardView;
class StateMachine;

// One state of the turn machine. A change is either immediate (the machine's
// changeState) or pending in nextState, applied at the start of the next update.
class GameState {
public:
    virtual void init(StateMachine* owner);
    virtual void update(float dt);
    virtual void onEnter();
    virtual void onExit();
    virtual void afterRefreshStable();
    virtual void onBoardStableBegan();
    virtual void onBoardStableEnded();
    virtual void onSwapBegan();

    StateMachine* machine = nullptr;
    GameBoardLogic* logic = nullptr;
    GameBoardView* boardView = nullptr;
    GameState* nextState = nullptr;

protected:
    // The machine deletes each state through its own type.
    GameState() = default;
    ~GameState() = default;
};
