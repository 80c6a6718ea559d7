/*
 * Puts a board-cell step on the tutorial stage and checks the holes and finger it shows, the
 * touches it counts or passes down to the board, and the way it ends. A test opens the level
 * screen first and starts the step after it, because the step looks for the open screen when it
 * starts. It then runs frames, sends touches and reads the runner's step index, the count of holes
 * and the touches noted in below. Tests with several cases call restage() before each one, so that
 * no screen or step of the last case takes part.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/GLView.h"
#include "tests/tutorial/TutorialStage.h"
#include "tutorial/TeachBoardCellStep.h"
#include "view/GameBoardView.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/UITeachLayerBase.h"

namespace tuttest {
namespace {

using m3test::TeachStep;
using Layer = qz::UITeachLayerBase;

// A tap on one of the cells 2_3 and 2_4, passed through from its 30th frame on.
std::string onCells(const std::string& more = "") {
    // The object stays open until the final brace, so more must be empty or begin with a comma. It
    // may name a key again: with "fewestFrames": 0 in more, the later value has to win over the 30
    // given here, and several tests below rely on that.
    return R"({"form": "battleui", "cells": "2_3,2_4", "fewestFrames": 30, "passThrough": 1)" + more + "}";
}

class TeachBoardCellStepTest : public TutorialStage {
protected:
    // Nowhere near the board.
    static eng::Vec2 away() { return {700, 1250}; }
};

TEST_F(TeachBoardCellStepTest, CutsAHoleOfSeventyTimesTheBoardScaleOverEachCellAndPointsAtTheFirst) {
    // The two scales differ, so a mix-up of width and height would show: 70 x 0.5 is 35 wide and
    // 70 x 0.75 is 52.5 high.
    GameBoardView::GameBoardView_ScaleX = 0.5f;
    GameBoardView::GameBoardView_ScaleY = 0.75f;
    ASSERT_NE(openScreen(), nullptr);
    start({TeachStep{7, onCells(R"(, "darken": 1, "opacity": 140, "cutOut": "UI/teach/cutout.png",
        "finger": [40, 0], "fingerOffset": [10, -20])")}});
    ASSERT_TRUE(teaching());
    // Stops the test here unless both holes exist, since the lines below index the children
    // without a check.
    ASSERT_EQ(cutOuts(), 2);
    const std::vector<eng::Node*>& holes = layer()->getStencilNode()->getChildren();
    EXPECT_EQ(holes[0]->getPosition(), cellAt(2, 3)) << "in list order";
    EXPECT_EQ(holes[1]->getPosition(), cellAt(2, 4));
    EXPECT_FLOAT_EQ(holes[0]->getChildren()[0]->getScaleX(), 35.0f / 8) << "70 x 0.5 over the 8-pixel picture";
    EXPECT_FLOAT_EQ(holes[0]->getChildren()[0]->getScaleY(), 52.5f / 8);
    EXPECT_EQ(layer()->getColourLayer()->getOpacity(), 140);
    ASSERT_NE(onLayer(Layer::FINGER_TAG), nullptr);
    // The offset is added to the first listed cell's centre as it stands, with y up, so -20 puts
    // the finger below the centre.
    EXPECT_EQ(onLayer(Layer::FINGER_TAG)->getPosition(), cellAt(2, 3) + eng::Vec2(10, -20));
    // The squares come in list order too, so index 1 is cell 2_4, and each is centred on its cell
    // instead of starting there.
    const std::vector<eng::Rect> squares = zub::TeachBoardCellStep::squares(0, 0);
    ASSERT_EQ(squares.size(), 2u);
    EXPECT_EQ(squares[1].size, eng::Size(35, 52.5f));
    EXPECT_EQ(eng::Vec2(squares[1].getMidX(), squares[1].getMidY()), cellAt(2, 4));
}

TEST_F(TeachBoardCellStepTest, OnlyATapOnAListedCellCountsAndNoDragReachesTheBoard) {
    struct Case {
        const char* what;
        std::string more;
        std::function<void()> touch;
        bool movesOn;
        const char* below;
    };
    // The edge case taps 35 to the right of and 35 below the centre, half of 70 each way, so the
    // border itself still counts as the cell. The last column holds what the board hears: a
    // swallowed tap leaves it empty even when the step moves on.
    const std::vector<Case> cases = {
        {"a tap on the first cell", "", [this] { tap(cellAt(2, 3)); }, true, "began,ended"},
        {"a tap on the second cell", "", [this] { tap(cellAt(2, 4)); }, true,
         "began,ended"},
        {"a tap on the square's edge", "",
         [this] { tap(cellAt(2, 4) + eng::Vec2(35, -35)); }, true, "began,ended"},
        {"without pass-through", R"(, "passThrough": 0)", [this] { tap(cellAt(2, 4)); },
         true, ""},
        {"a tap on another cell", "", [this] { tap(cellAt(3, 3)); }, false, ""},
        {"a drag from a listed cell",
         "",
         [this] {
             // The finger leaves for cell 3_3 and comes back, yet the board hears no move between
             // began and ended. Passing the moves on would let the player drag a piece during the
             // step.
             press(cellAt(2, 3));
             move(cellAt(3, 3));
             move(cellAt(2, 3));
             release(cellAt(2, 3));
         },
         true, "began,ended"},
        {"pressed away, released on a listed cell",
         "",
         [this] {
             // The press decides: a touch that starts off the listed cells is not counted, even if
             // it is released on one.
             press(away());
             move(cellAt(2, 3));
             release(cellAt(2, 3));
         },
         false, ""},
        {"anywhere: a tap away", R"(, "anywhere": 1)", [] { tap(away()); }, true, ""},
    };
    for (const Case& c : cases) {
        restage();
        ASSERT_NE(openScreen(), nullptr);
        start({TeachStep{7, onCells(R"(, "darken": 1, "cutOut": "UI/teach/cutout.png")" + c.more)}});
        // Exactly the fewest frames of 30, so the tap that follows is early enough for none of the
        // cases to fail on time alone.
        frames(30);
        c.touch();
        // The runner takes up the end of a step in a frame, so one has to pass before the index is
        // read.
        frames(1);
        EXPECT_EQ(runner()->getCurrentStepIndex(), c.movesOn ? 1 : 0) << c.what;
        EXPECT_EQ(below.text(), c.below) << c.what << ": what the board heard";
        if (c.movesOn) EXPECT_EQ(cutOuts(), 0) << c.what << ": no hole left";
    }
}

TEST_F(TeachBoardCellStepTest, TouchesInTheFirstTwentyOneFramesReachNobody) {
    ASSERT_NE(openScreen(), nullptr);
    start({TeachStep{7, onCells(R"(, "fewestFrames": 0)")}});
    // With the fewest frames at 0, only the opening block of 21 frames can hold a tap back. The
    // first tap comes after 20 frames and is lost to the step and the board alike; the second
    // comes after 21 and counts.
    frames(20);
    tap(cellAt(2, 3));
    frames(1);
    EXPECT_EQ(runner()->getCurrentStepIndex(), 0);
    EXPECT_EQ(below.text(), "");
    tap(cellAt(2, 3));
    frames(1);
    EXPECT_EQ(runner()->getCurrentStepIndex(), 1);
}

TEST_F(TeachBoardCellStepTest, ItsAutomaticEndTapsTheFirstCellOrMovesOnUntouched) {
    for (const bool passThrough : {true, false}) {
        restage();
        ASSERT_NE(openScreen(), nullptr);
        // The automatic tap enters through the host view, so one must be set before the frames
        // run.
        eng::Director::getInstance()->setOpenGLView(eng::GLView::create("host"));
        start({TeachStep{7, onCells(std::string(R"(, "autoEndFrame": 40, "fewestFrames": 0, "darken": 1,
            "cutOut": "UI/teach/cutout.png", "passThrough": )") + (passThrough ? "1" : "0"))}});
        // The automatic end is due at frame 40; the two frames more give the tap time to arrive
        // and the runner time to move on.
        frames(42);
        const char* what = passThrough ? "tapped" : "untouched";
        EXPECT_EQ(runner()->getCurrentStepIndex(), 1) << what;
        EXPECT_EQ(cutOuts(), 0) << what;
        // A tap that is passed through reaches the board as two touches, began and ended; without
        // pass-through nothing may reach it.
        ASSERT_EQ(below.at.size(), passThrough ? 2u : 0u) << what;
        if (passThrough) EXPECT_EQ(below.at[0], cellAt(2, 3));
    }
}

TEST_F(TeachBoardCellStepTest, ATapOnTheSkipButtonEndsTheWholeTutorial) {
    ASSERT_NE(openScreen(), nullptr);
    start({TeachStep{7, onCells(R"(, "bubble": 1, "bubbleText": "Tap", "textBox": [0, 300, 200, 60],
        "skipButton": "UI/teach/skip.png", "skipPosition": [100, 0])")}});
    frames(30);
    // The skip button's place: the screen's centre (360, 640) plus the text box's origin (0, 300)
    // plus the skip position (100, 0) gives (460, 940).
    tap({460, 940});
    EXPECT_FALSE(teaching());
}

TEST_F(TeachBoardCellStepTest, MissingCellsOrAMissingLevelScreenEndTheTutorialNamingThem) {
    struct Case {
        const char* what;
        const char* cells;
        bool screen;
        const char* logged;
    };
    // One bad entry refuses the whole list: "2_3,24" ends the tutorial although 2_3 could be read.
    // The log quotes the entry, so a faulty step can be found by its text.
    for (const Case& c : {Case{"an empty list", "", true, "the cell list is empty"},
                          Case{"an entry without _", "2_3,24", true, "\"24\""},
                          Case{"an empty entry", "2_3,,2_4", true, "holds no \"_\""},
                          Case{"no level screen", "2_3", false, "no open level screen \"battleui\""}}) {
        restage();
        if (c.screen) ASSERT_NE(openScreen(), nullptr);
        start({TeachStep{7, std::string(R"({"form": "battleui", "darken": 1, "cells": ")") + c.cells + "\"}"}});
        EXPECT_FALSE(teaching()) << c.what;
        EXPECT_TRUE(eng::Log::contains(std::string("tutorial 0 step 0: ")) && eng::Log::contains(c.logged))
            << c.what;
        // After one more frame the topmost UI layer must be empty; a dark layer left there would
        // cover the game with no step to take it away.
        frames(1);
        EXPECT_EQ(qz::UIManager::getInstance()->getLayerNode(qz::UIManager::LAYER_COUNT - 1)->getChildrenCount(), 0u)
            << c.what;
    }
}

}  // namespace
}  // namespace tuttest
