#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardNotation.h"
#include "board/GameBoardActionArray.h"
#include "board/GameBoardLogic.h"
#include "engine/base/Log.h"
#include "os/Seam.h"
#include "resolve/FallingItemExecutorLogic.h"
#include "resolve/FallingItemLogic.h"
#include "resolve/FallingSpeedConfig.h"

// A level logic around a board in notation, without a view or turn machine,
// driven by the two falling passes of the frame loop. New animals get colour 5.
class FallingBoard : public ::testing::Test {
protected:
    void SetUp() override {
        sys::Seam::seedAll(11);
        FallingSpeedConfig::reset();
        eng::Log::clear();
    }

    void TearDown() override {
        logic.reset();
        FallingSpeedConfig::reset();
        sys::Seam::reset();
    }

    void load(const std::string& text) {
        BoardNotation::ParseResult parsed = BoardNotation::parse(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        // The old logic goes first: its end clears the current logic.
        logic.reset();
        logic = std::make_unique<GameBoardLogic>();
        logic->book = std::move(*parsed.book);
        logic->levelColors = {5};
        FallingItemLogic::preUpdateHelpMap(logic.get());
    }

    // One frame of the falling passes; true while anything moved or falls.
    bool frame() {
        bool started = FallingItemLogic::FallingGameItemCheck(logic.get());
        bool falling = FallingItemExecutorLogic::update(logic.get());
        return started || falling;
    }

    // Frames until a frame reports nothing, or -1 when the budget runs out.
    int settle(int budget = 400) {
        for (int n = 1; n <= budget; ++n) {
            if (!frame()) return n;
        }
        return -1;
    }

    std::string grid() const {
        BoardNotation::PrintOptions options;
        options.details = false;
        return BoardNotation::print(logic->book, options);
    }

    static std::string expected(const std::string& text) {
        BoardNotation::PrintOptions options;
        options.details = false;
        return BoardNotation::normalize(text, options);
    }

    GameItemData* cell(int row, int column) const { return logic->book.get(IntCoord{row, column}); }
    std::vector<GameBoardActionDataSet*> fallingList() const {
        return logic->actions.snapshot(GameBoardActionArray::Falling);
    }

    std::unique_ptr<GameBoardLogic> logic;
};
