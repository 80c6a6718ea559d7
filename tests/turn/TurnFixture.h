#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameMode.h"
#include "tests/support/BoardStage.h"
#include "turn/BaseStableState.h"
#include "turn/StateMachine.h"

// The state of that type in a list of the settled-board machine, or null.
template <class State>
State* findState(const std::vector<BaseStableState*>& list) {
    for (BaseStableState* s : list) {
        if (auto* found = dynamic_cast<State*>(s)) return found;
    }
    return nullptr;
}

// A level logic over a literal board, with its game mode and turn machine
// but without a level record, a form or a view.
class TurnFixture : public ::testing::Test, public m3test::BoardStage {
protected:
    TurnFixture() : BoardStage(turns()) {}

    // No line yet, one swap away from one: the settled turn hands play back.
    void SetUp() override { build("1 1 2 3\n2 3 1 2\n3 1 2 3\n"); }

    void build(const std::string& board) { load(board); }

    GameBoardActionDataSet* queue(int list, GameItemActionType type, float frames,
                                  const IntCoord& from = IntCoord{0, 0},
                                  const IntCoord& to = IntCoord{0, 1}) {
        return BoardStage::queue(list, type, frames, from, to);
    }

    GameBoardActionArray::List& swapList() { return logic->actions.list(GameBoardActionArray::Swap); }
    GameBoardActionArray::List& boosterList() { return logic->actions.list(GameBoardActionArray::Booster); }

private:
    static Options turns() {
        Options options = headless(11);
        options.mode = "Order";
        options.turnMachine = true;
        return options;
    }
};
