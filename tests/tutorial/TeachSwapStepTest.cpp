/*
 * Plays a tutorial step that asks for the swap of two board cells and checks what completes it,
 * what it hands on and what it keeps from the board. A test opens the level screen, starts a
 * tutorial made with swapping(), runs frames and sends touches to the places cellAt() gives. The
 * result is read from the runner's step index, from screen->handed and from below.text(), which
 * stays empty while the tutorial swallows the touches. The tables call restage() before each case,
 * since the forms, the runner and the board live on between cases otherwise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/tutorial/TutorialStage.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/UITeachLayerBase.h"

namespace tuttest {
namespace {

using m3test::TeachStep;
using Layer = qz::UITeachLayerBase;

// The swap of the cells 2_3 and 2_4, counted from the 30th frame on, with holes over both and the
// finger sliding between them.
std::string swapping(const std::string& more = "") {
    // The text in more lands just before the closing brace, so it has to begin with a comma. It
    // may repeat a key from above: with "swapCells": "2_3" added the object holds that key twice,
    // and the test of missing cells counts on the later one being read.
    return R"({"form": "battleui", "swapCells": "2_3,2_4", "cutCells": "2_3,2_4", "fewestFrames": 30,
        "darken": 1, "cutOut": "UI/teach/cutout.png", "finger": [40, 0], "fingerSlides": 1,
        "slideSeconds": 0.5)" + more + "}";
}

class TeachSwapStepTest : public TutorialStage {};

TEST_F(TeachSwapStepTest, ADragBetweenTheSwapCellsIsHandedToTheLevelScreenAsItsStartAndTheMove) {
    struct Case {
        const char* what;
        std::function<void()> drag;
        const char* handed;
    };
    // The drags call cellAt() when they run, not when the table is built, so they aim at the board
    // of the latest restage().
    const std::vector<Case> cases = {
        {"from the first to the second",
         [this] {
             press(cellAt(2, 3));
             move(cellAt(2, 4));
         },
         "begin 2,3 move 2,4"},
        {"from the second to the first",
         [this] {
             press(cellAt(2, 4));
             move(cellAt(2, 3));
         },
         "begin 2,4 move 2,3"},
        {"across other cells first",
         [this] {
             press(cellAt(2, 3));
             move(cellAt(3, 3));
             move(cellAt(3, 4));
             move(cellAt(2, 4));
         },
         "begin 2,3 move 2,4"},
        {"and moving on after the hand-over",
         [this] {
             press(cellAt(2, 3));
             move(cellAt(2, 4));
             // The hand-over came with the move before this one; going back and forth again must
             // add nothing to handed, and the board must not hear it either.
             move(cellAt(2, 3));
             move(cellAt(2, 4));
             release(cellAt(2, 4));
         },
         "begin 2,3 move 2,4"},
    };
    for (const Case& c : cases) {
        restage();
        ASSERT_NE(openScreen(), nullptr);
        start({TeachStep{8, swapping()}});
        ASSERT_EQ(cutOuts(), 2) << c.what;
        frames(30);
        c.drag();
        // Read before another frame runs, so the hand-over has to happen inside the touch callback
        // itself.
        EXPECT_EQ(screen->handed, c.handed) << c.what << ": one touch start and one move, in one callback";
        EXPECT_EQ(cutOuts(), 0) << c.what;
        EXPECT_EQ(onLayer(Layer::FINGER_TAG), nullptr) << c.what;
        // The step index moves on with the next frame, to the idle step that start() put behind
        // this one.
        frames(1);
        EXPECT_EQ(runner()->getCurrentStepIndex(), 1) << c.what;
        EXPECT_EQ(below.text(), "") << c.what << ": the board never heard the touch itself";
    }
}

TEST_F(TeachSwapStepTest, NoOtherTouchEndsTheStepOrReachesTheBoard) {
    struct Case {
        const char* what;
        int framesBefore;
        std::function<void()> touch;
    };
    // The first case presses at frame 29, one short of the 30 in fewestFrames, and moves at frame
    // 34. It still must not count, so the moment of the press decides, not that of the move.
    const std::vector<Case> cases = {
        {"a drag started before its fewest frames", 29,
         [this] {
             press(cellAt(2, 3));
             frames(5);
             move(cellAt(2, 4));
             release(cellAt(2, 4));
         }},
        {"a release on the other cell without a move over it", 30,
         [this] {
             press(cellAt(2, 3));
             release(cellAt(2, 4));
         }},
        {"a drag from another cell", 30,
         [this] {
             press(cellAt(3, 3));
             move(cellAt(2, 3));
             move(cellAt(2, 4));
             release(cellAt(2, 4));
         }},
        {"a drag from a swap cell to a third", 30,
         [this] {
             press(cellAt(2, 3));
             move(cellAt(2, 2));
             release(cellAt(2, 2));
         }},
    };
    for (const Case& c : cases) {
        restage();
        ASSERT_NE(openScreen(), nullptr);
        start({TeachStep{8, swapping()}});
        frames(c.framesBefore);
        c.touch();
        frames(2);
        EXPECT_EQ(runner()->getCurrentStepIndex(), 0) << c.what;
        EXPECT_EQ(screen->handed, "") << c.what;
        EXPECT_EQ(below.text(), "") << c.what << ": swallowed";
        EXPECT_EQ(cutOuts(), 2) << c.what << ": the holes stay";
    }
}

TEST_F(TeachSwapStepTest, TheFingerSlidesFromTheFirstSwapCellToTheSecondOverAndOver) {
    ASSERT_NE(openScreen(), nullptr);
    start({TeachStep{8, swapping(R"(, "fingerOffset": [0, -10])")}});
    eng::Node* finger = onLayer(Layer::FINGER_TAG);
    ASSERT_NE(finger, nullptr);
    const eng::Vec2 first = cellAt(2, 3) + eng::Vec2(0, -10);
    const eng::Vec2 second = cellAt(2, 4) + eng::Vec2(0, -10);
    EXPECT_EQ(finger->getPosition(), first);
    // Half a second is 30 frames at 60 a second, so after 15 the finger is somewhere between the
    // cells. After 31 it stands on the second, and the 32nd puts it back within a tenth of the way
    // from the first.
    frames(15);
    EXPECT_GT(finger->getPositionX(), first.x);
    EXPECT_LT(finger->getPositionX(), second.x);
    frames(16);
    EXPECT_EQ(finger->getPosition(), second) << "at the second after half a second";
    frames(1);
    EXPECT_LT(finger->getPosition().distance(first), (second.x - first.x) / 10) << "back, and on its way again";
}

TEST_F(TeachSwapStepTest, ATapOnTheSkipButtonEndsTheWholeTutorial) {
    ASSERT_NE(openScreen(), nullptr);
    start({TeachStep{8, swapping(R"(, "bubble": 1, "bubbleText": "Swap", "textBox": [0, 300, 200, 60],
        "skipButton": "UI/teach/skip.png", "skipPosition": [100, 0])")}});
    frames(10);
    // The point is the middle of the 720 x 1280 design, (360, 640), plus the text box's (0, 300)
    // and the skip button's (100, 0). Only 10 frames have run, so skipping does not wait for
    // fewestFrames.
    tap({460, 940});
    EXPECT_FALSE(teaching());
}

TEST_F(TeachSwapStepTest, MissingSwapCellsOrAMissingLevelScreenEndTheTutorialNamingThem) {
    struct Case {
        const char* what;
        const char* more;
        bool screen;
        const char* logged;
    };
    // Each case breaks one thing the step needs at its start. The tutorial must then be over
    // before any frame runs, with the log naming tutorial 0, step 0 and the cause.
    for (const Case& c : {Case{"one swap cell", R"(, "swapCells": "2_3")", true, "fewer than two cells"},
                          Case{"no swap cells", R"(, "swapCells": "")", true, "the cell list is empty"},
                          Case{"a hole list without _", R"(, "cutCells": "2_3,24")", true, "\"24\""},
                          Case{"no level screen", "", false, "no open level screen \"battleui\""}}) {
        restage();
        if (c.screen) ASSERT_NE(openScreen(), nullptr);
        start({TeachStep{8, swapping(c.more)}});
        EXPECT_FALSE(teaching()) << c.what;
        EXPECT_TRUE(eng::Log::contains("tutorial 0 step 0: ") && eng::Log::contains(c.logged)) << c.what;
    }
    // Without holes the hole list is not read.
    restage();
    ASSERT_NE(openScreen(), nullptr);
    start({TeachStep{8, swapping(R"(, "darken": 0, "cutCells": "")")}});
    EXPECT_TRUE(teaching());
}

}  // namespace
}  // namespace tuttest
