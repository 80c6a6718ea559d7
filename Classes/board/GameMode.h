#pragma once

#include <string>

#include "board/IntCoord.h"

class GameBoardLogic;
class Level;
namespace eng {
class Node;
}

// How a level counts its moves, when it ends and what it does when lost.
// The base is neutral; every level is played as an OrderMode.
class GameMode {
public:
    // Always an OrderMode, whatever the name; the caller owns it.
    static GameMode* create(GameBoardLogic* logic, const std::string& name);

    explicit GameMode(GameBoardLogic* owner) : logic(owner) {}
    virtual ~GameMode() = default;
    GameMode(const GameMode&) = delete;
    GameMode& operator=(const GameMode&) = delete;

    virtual void initModeSpecial(Level* level);
    virtual void update(float dt);
    virtual void addSteps(int moves);
    virtual void afterSwap(const IntCoord& c);
    // True when an ingredient was collected at the cell.
    virtual bool afterStable(const IntCoord& c);
    virtual void afterFail();
    virtual void useMove();
    virtual bool reachEndCondition();
    virtual bool canChangeMoveToStripe();
    // The level's opening: the goal panel, then play starts.
    virtual void onGameInit();

    std::string name;
    // Set when the board can no longer be shuffled but every goal is met.
    bool endReached = false;
    GameBoardLogic* logic = nullptr;

private:
    void onTargetPanelShown(eng::Node* panel);

    bool _failing = false;
};
