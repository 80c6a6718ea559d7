#pragma once

#include <vector>

class BaseStableState;
class GameBoardLogic;
class NeedRefreshState;
class PrevPropsState;

// The rules that run once the board has settled: the on-match states that
// fire whenever their condition holds, the turn list played once per move,
// and the bonus list. Each list ends in one null entry.
class StableStateMachine {
public:
    static StableStateMachine* create(GameBoardLogic* logic);
    ~StableStateMachine();
    StableStateMachine(const StableStateMachine&) = delete;
    StableStateMachine& operator=(const StableStateMachine&) = delete;

    void update(float dt);
    // The board has settled: an on-match state fires, or the turn goes on.
    void onEnter();
    // Plays the state and every state it hands on to within the same call.
    void change(BaseStableState* state);
    // The state after the given one in its list; for null, the start of a turn.
    BaseStableState* getNextState(BaseStableState* state) const;
    // The settled-board rules are done: back to idle, every state clears its marks.
    void onExit();
    // Removes a state from its list and deletes it.
    void erase(BaseStableState* state);

    GameBoardLogic* logic = nullptr;
    std::vector<BaseStableState*> onMatchStates;
    std::vector<BaseStableState*> turnStates;
    std::vector<BaseStableState*> bonusStates;
    PrevPropsState* prevPropsState = nullptr;
    NeedRefreshState* needRefreshState = nullptr;
    BaseStableState* currentState = nullptr;

private:
    explicit StableStateMachine(GameBoardLogic* owner) : logic(owner) {}
    void build();
    template <class State>
    State* add(std::vector<BaseStableState*>& list);
    BaseStableState* firstOfTurn() const;
    std::vector<std::vector<BaseStableState*>*> lists();
    std::vector<const std::vector<BaseStableState*>*> lists() const;
};
