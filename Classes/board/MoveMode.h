/*
 * Answers the mode hooks from the move count; OrderMode falls back on its end condition.
 */
#pragma once

#include "board/GameMode.h"

// A level limited by moves.
class MoveMode : public GameMode {
public:
    using GameMode::GameMode;

    void addSteps(int moves) override;
    void afterFail() override;
    void useMove() override;
    bool reachEndCondition() override;
};
