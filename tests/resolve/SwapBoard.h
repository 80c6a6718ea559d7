#pragma once

#include <string>

#include "board/BoardNotation.h"
#include "tests/support/BoardStage.h"

// A level logic around a board written in notation: no level record, no
// turn machine, no view and no game mode unless a test sets one.
class SwapBoard : public m3test::BoardStage {
public:
    explicit SwapBoard(const std::string& notation) : BoardStage(notation, Options()) {}

    bool ok() const { return logic != nullptr; }
    GameBoardLogic* get() const { return logic; }
    std::string print() const { return detailed(); }
};
