#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/BoardNotation.h"
#include "board/GameBoardLogic.h"
#include "engine/base/Log.h"

// A level logic around a board written in notation: no level record, no
// turn machine, no view and no game mode unless a test sets one.
class SwapBoard {
public:
    explicit SwapBoard(const std::string& notation) {
        eng::Log::clear();
        BoardNotation::ParseResult parsed = BoardNotation::parse(notation);
        error = parsed.error;
        if (!parsed.ok()) return;
        logic = std::make_unique<GameBoardLogic>();
        logic->book = std::move(*parsed.book);
    }

    bool ok() const { return logic != nullptr; }
    GameBoardLogic* get() const { return logic.get(); }
    GameItemData* cell(int row, int column) const { return logic->book.get(IntCoord{row, column, 0}); }
    std::string print() const { return BoardNotation::print(logic->book); }

    std::unique_ptr<GameBoardLogic> logic;
    std::string error;
};
