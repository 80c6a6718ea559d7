#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/GameBoardActionRunner.h"
#include "tests/turn/TurnFixture.h"
#include "turn/FallingMatchState.h"
#include "turn/StableStateMachine.h"

// A literal board with the level generator seeded and the settled-board
// machine at hand, for playing one turn-list state and its records.
class GrowthFixture : public TurnFixture {
protected:
    void load(const std::string& board, int seed = 5) {
        options.generatorSeed = seed;
        build(board);
    }

    StableStateMachine* stable() { return machine->fallingMatchState->stableMachine; }

    template <class State>
    State* state() {
        return findState<State>(stable()->turnStates);
    }

    GameBoardActionArray::List& mainList() { return logic->actions.list(GameBoardActionArray::Main); }

    std::vector<GameBoardActionDataSet*> records(GameItemActionType type) {
        std::vector<GameBoardActionDataSet*> found;
        for (GameBoardActionDataSet* r : mainList()) {
            if (r->type == type) found.push_back(r);
        }
        return found;
    }

    // Ends every queued record of the main list as the view would.
    void finishAll() {
        std::vector<GameBoardActionDataSet*> pending(mainList().begin(), mainList().end());
        for (GameBoardActionDataSet* r : pending) {
            r->status = "over";
            GameBoardActionRunner::runningGameItemAction(logic, r);
        }
    }

    GameItemData* at(int row, int column) { return logic->book.get(IntCoord{row, column}); }
};
