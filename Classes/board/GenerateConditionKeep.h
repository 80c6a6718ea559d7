#pragma once

#include "board/GenerateCondition.h"
#include "board/Level.h"

class GameTarget;

// A keep rule: keeps a goal element on the visible page in a measured way,
// so that the goal can be finished in time but not too early.
class GenerateConditionKeep : public GenerateCondition {
public:
    GenerateConditionKeep(GameBoardLogic* owner, const Level::KP& rule);

    bool isConditionOK() override;
    Element generateElement() override;
    bool setup() override;
    void setupPerRound() { setup(); }

    int minOnBoard = 0;
    int maxOnBoard = 0;
    int startSpawn = 0;
    int expectMove = 0;
    int nextSpawn = 0;
    int probability = 0;
    int chance = 0;
    bool expired = false;
    Element element;
    GameTarget* target = nullptr;

private:
    static int pickExpectMove(const std::string& expects);
    GameTarget* findTarget() const;
    int countOnBoard() const;
    // The goal's pace: how many it should still need at this many moves left.
    int schedule() const;
};
