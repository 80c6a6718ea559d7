#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/GameItemActionType.h"
#include "board/IntCoord.h"
#include "board/TileConst.h"

class GameBoardActionDataSet;
class GameBoardLogic;
class GameItemData;
struct GameItemProperty;
class StableStateMachine;

// One rule of the settled board. A state that has nothing to do hands on at
// once through nextState; one that starts effects waits for the completion
// of its records and leaves next empty until then.
class BaseStableState {
public:
    BaseStableState() = default;
    virtual ~BaseStableState() = default;
    BaseStableState(const BaseStableState&) = delete;
    BaseStableState& operator=(const BaseStableState&) = delete;

    virtual void init() {}
    virtual void onEnter();
    virtual void onExit();
    virtual void update(float dt);
    virtual void onComplete();
    virtual void onSleep();
    virtual BaseStableState* getNextState();
    virtual void stopUpdate();
    virtual BaseStableState* nextState();
    virtual bool isMatched();

    // Stores the machine and takes its level logic.
    void init(StableStateMachine* owner);

    // The cell's item of that kind: its main item, or else its layer; null when it has neither.
    static GameItemProperty* kindOf(GameItemData* cell, TileConst kind);

    std::function<void()> callback;
    StableStateMachine* machine = nullptr;
    GameBoardLogic* logic = nullptr;
    bool stopped = false;
    BaseStableState* next = nullptr;
    int64_t pendingCount = 0;
    int32_t boardCount = -1;
    int32_t frameCount = 0;

protected:
    // The shared steps of the turn-list states: entry with the number of
    // records the rule made, completion of one record, exit.
    void enterTurn(int64_t records);
    void completeTurn();
    void exitTurn();
    // An on-match state marks the board for a new pass once its last record is done.
    void completeMatch();
    // Goes on to the next state now when the board is at rest, else at its next settling.
    void handOn();
    // The completion callback that a state's records carry.
    std::function<void()> completion();
    // Whether the whole board holds the kind, counted into boardCount once per
    // level: a board without it never gains any.
    bool boardHas(TileConst kind);
    // A record at the cell on the main list whose completion comes back to this state.
    GameBoardActionDataSet* queue(GameItemActionType type, const std::vector<IntCoord>& cells);

};
