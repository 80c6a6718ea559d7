#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/BoardNotation.h"
#include "board/GameBoardActionArray.h"
#include "board/GameBoardLogic.h"
#include "board/GameMode.h"
#include "board/GameTarget.h"
#include "board/RandomObject.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "online/DcUtil.h"
#include "support/ProcessState.h"
#include "support/RecordingForm.h"
#include "turn/FallingMatchState.h"
#include "turn/InteractionController.h"
#include "turn/StableStateMachine.h"
#include "turn/StateMachine.h"
#include "turn/UsePropState.h"
#include "turn/WaitingState.h"
#include "view/GameBoardView.h"

// A level over a literal board, played by engine frames as the game plays it:
// level logic with its game mode, turn machine and seeded generator, its board
// view on stage (so there is an interaction controller and the records play
// through the view's table), with or without a recording in-level form. The
// level has a goal it cannot reach and moves to spare, so it goes on playing;
// it starts as play starts and waits for the player once the board is still.
class BoosterStage : public ::testing::Test {
protected:
    static constexpr int SETTLE_FRAMES = 900;

    void SetUp() override { scene = m3test::startFreshScene(); }

    void TearDown() override {
        delete logic;
        logic = nullptr;
        m3test::resetProcessState();
    }

    // A board without a move would be lost at once: it is put in front of the player as it is.
    void load(const std::string& board, bool withForm = true, bool dead = false) {
        if (logic) {
            // A second level in one test starts on a fresh stage.
            delete logic;
            logic = nullptr;
            form = nullptr;
            scene = m3test::startFreshScene();
        }
        BoardNotation::ParseResult parsed = BoardNotation::parse(board);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        logic = new GameBoardLogic();
        logic->book = std::move(*parsed.book);
        logic->mode = GameMode::create(logic, "Order");
        logic->random = RandomObject::create();
        logic->random->randSeed(3);
        logic->targets.targets.push_back(GameTarget("1_6", 999));
        logic->playStatus = GamePlayStatusPlaying;
        logic->movesLeft = 10;
        logic->moveLimit = 20;
        logic->stateMachine = StateMachine::create(logic);
        machine = logic->stateMachine;
        if (withForm) {
            form = m3test::RecordingForm::create();
            form->runCallbacksAtOnce = true;
            scene->addChild(form);
        }
        view = GameBoardView::create(logic, form);
        if (form) {
            form->addChild(view);
            logic->form = form;
        } else {
            scene->addChild(view);
        }
        view->scheduleUpdate();
        if (dead) {
            machine->changeState(machine->waitingState);
            return;
        }
        machine->initState();
        EXPECT_TRUE(settles()) << "the board as loaded";
    }

    InteractionController* controller() const { return view->getInteractionController(); }
    GameItemData* at(int row, int column) const { return logic->book.get(IntCoord{row, column}); }
    GameBoardActionArray::List& list(int id) { return logic->actions.list(id); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->mainLoop();
    }

    // Frames until the done test holds; false after the budget.
    bool runUntil(const std::function<bool()>& done, int maxFrames = SETTLE_FRAMES) {
        for (int i = 0; i < maxFrames && !done(); ++i) frames(1);
        return done();
    }

    ::testing::AssertionResult settles(int maxFrames = SETTLE_FRAMES) {
        if (runUntil([this]() { return machine->currentState == machine->waitingState; }, maxFrames))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the board does not wait again within " << maxFrames
                                             << " frames";
    }

    std::string board() const {
        BoardNotation::PrintOptions grid;
        grid.details = false;
        return BoardNotation::print(logic->book, grid);
    }

    eng::Scene* scene = nullptr;
    m3test::RecordingForm* form = nullptr;
    GameBoardLogic* logic = nullptr;
    StateMachine* machine = nullptr;
    GameBoardView* view = nullptr;
};
