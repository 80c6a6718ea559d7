#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "resolve/FallingItemExecutorLogic.h"
#include "resolve/FallingItemLogic.h"
#include "tests/support/BoardStage.h"

// A level logic around a board in notation, without a view or turn machine,
// driven by the two falling passes of the frame loop. New animals get colour 5.
class FallingBoard : public ::testing::Test, public m3test::BoardStage {
protected:
    FallingBoard() : BoardStage(falling()) {}

    // One frame of the falling passes; true while anything moved or falls.
    bool fallingFrame() {
        bool started = FallingItemLogic::FallingGameItemCheck(logic);
        bool falling = FallingItemExecutorLogic::update(logic);
        return started || falling;
    }

    // Frames of the falling passes until one reports nothing, or -1 when the budget runs out.
    int fallingFrames(int budget = 400) {
        for (int n = 1; n <= budget; ++n) {
            if (!fallingFrame()) return n;
        }
        return -1;
    }

    std::vector<GameBoardActionDataSet*> fallingList() const {
        return logic->actions.snapshot(GameBoardActionArray::Falling);
    }

private:
    static Options falling() {
        Options options = headless(11);
        options.colors = {5};
        options.fallingMap = true;
        return options;
    }
};
