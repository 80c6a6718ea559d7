#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardNotation.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemActionType.h"
#include "board/GameMode.h"
#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Director.h"
#include "os/Seam.h"
#include "turn/BaseStableState.h"
#include "turn/StateMachine.h"
#include "zubCore/component/sound/SoundManager.h"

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
class TurnFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        sys::Seam::seedAll(11);
        eng::AudioEngine::reset();
        // No line yet, one swap away from one: the settled turn hands play back.
        build("1 1 2 3\n2 3 1 2\n3 1 2 3\n");
    }

    void TearDown() override {
        logic.reset();
        qz::SoundManager::destroyInstance();
        eng::Director::getInstance()->reset();
        eng::AudioEngine::reset();
        sys::Seam::reset();
    }

    void build(const std::string& board) {
        logic.reset();
        logic = std::make_unique<GameBoardLogic>();
        BoardNotation::ParseResult parsed = BoardNotation::parse(board);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        logic->book = std::move(*parsed.book);
        logic->mode = GameMode::create(logic.get(), "Order");
        logic->stateMachine = StateMachine::create(logic.get());
        machine = logic->stateMachine;
    }

    void frame() { machine->update(FRAME); }

    GameBoardActionDataSet* queue(int list, GameItemActionType type, float frames,
                                  const IntCoord& from = IntCoord{0, 0},
                                  const IntCoord& to = IntCoord{0, 1}) {
        GameBoardActionDataSet* record =
            GameBoardActionDataSet::create(type, frames, std::vector<IntCoord>{from, to});
        logic->actions.append(list, record);
        return record;
    }

    GameBoardActionArray::List& swapList() { return logic->actions.list(GameBoardActionArray::Swap); }
    GameBoardActionArray::List& boosterList() { return logic->actions.list(GameBoardActionArray::Booster); }

    std::unique_ptr<GameBoardLogic> logic;
    StateMachine* machine = nullptr;
};
