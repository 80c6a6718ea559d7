#pragma once

#include <gtest/gtest.h>

#include <string>

#include "board/GameTarget.h"
#include "tests/support/BoardStage.h"
#include "tests/support/RecordingForm.h"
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
class BoosterStage : public ::testing::Test, public m3test::BoardStage {
protected:
    BoosterStage() : BoardStage(playing()) {}

    // A board without a move would be lost at once: it is put in front of the player as it is.
    // Each level starts on a fresh stage.
    void load(const std::string& board, bool withForm = true, bool dead = false) {
        options.form = withForm;
        restage();
        if (!BoardStage::load(board)) return;
        if (dead) {
            machine->changeState(machine->waitingState);
            return;
        }
        machine->initState();
        EXPECT_TRUE(settles()) << "the board as loaded";
    }

    InteractionController* controller() const { return view->getInteractionController(); }
    GameItemData* at(int row, int column) const { return cell(row, column); }
    GameBoardActionArray::List& list(int id) { return logic->actions.list(id); }

    ::testing::AssertionResult settles(int maxFrames = STILL_FRAMES) { return settle(maxFrames); }

private:
    static Options playing() {
        Options options = onStage(false);
        options.formRunsCallbacks = true;
        options.viewUpdates = true;
        options.mode = "Order";
        options.generatorSeed = 3;
        options.goals = {GameTarget("1_6", 999)};
        options.playing = true;
        options.movesLeft = 10;
        options.moveLimit = 20;
        options.turnMachine = true;
        return options;
    }
};
