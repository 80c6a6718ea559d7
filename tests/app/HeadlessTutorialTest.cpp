/*
 * Plays tutorials frame by frame with no person touching the screen and checks the lines the
 * player reports for each step. A test loads its steps, starts tutorial 0 on the runner and hands
 * the player to playThrough, which alternates one game frame with one turn of the player. The
 * runner is shared, so the callbacks for a step type are registered on it before the tutorial
 * starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessTutorial.h"
#include "app/RuntimeConfigManager.h"
#include "tests/zubCore/TeachStage.h"

namespace {

using m3test::TeachStep;
using Lines = std::vector<std::string>;

class HeadlessTutorialTest : public fwtest::TeachStage {
protected:
    // Frames with the player's touches after each, until the tutorial's end.
    Lines playThrough(HeadlessTutorial& player, int limit = 2000) {
        // The frame runs first, so the player answers to a step the game has already updated.
        // Lines are taken on every pass, including the one in which the player ends, so the
        // closing line is kept. The limit turns a tutorial that never ends into missing lines
        // instead of an endless loop.
        Lines lines;
        for (int frame = 0; frame < limit && !player.ended(); ++frame) {
            frames(1);
            player.afterFrame();
            for (const std::string& line : player.takeLines()) lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(HeadlessTutorialTest, APlayerTouchesOutsideThenMakesTheTaughtTouchAtEachRectStep) {
    zub::RuntimeConfigManager::registerTeachType();
    for (int type = 0; type <= 4; ++type) EXPECT_TRUE(runner()->isTeachSourceTypeRegistered(type)) << type;
    EXPECT_FALSE(runner()->isTeachSourceTypeRegistered(5)) << "no step type has that id";
    ASSERT_TRUE(m3test::loadTutorials(
        {{TeachStep{4, R"({"action": 700})"},
          TeachStep{0, R"({"rect": [100, 200, 200, 100], "fewestFrames": 70, "darken": 1, "opacity": 150})"},
          TeachStep{
              1, R"({"source": [100, 200, 100, 100], "target": [400, 600, 100, 100], "fewestFrames": 10})"},
          TeachStep{0, R"({"rect": [0, 0, 720, 640], "passThrough": 1})"}}}));
    HeadlessTutorial player;
    runner()->runTeachByIndex(0);
    EXPECT_EQ(
        playThrough(player),
        (Lines{"tutorial 0 step 0: type 4", "tutorial 0 step 1: type 0 rect 100,200,200,100 outside stayed",
               "tutorial 0 step 2: type 1 drag 100,200,100,100 to 400,600,100,100 outside stayed",
               "tutorial 0 step 3: type 0 rect 0,0,720,640 outside stayed", "tutorial 0: ended"}));
    EXPECT_EQ(below.text(), "began,moved,ended,began,ended")
        << "the taught drag and the pass-through tap, no more";
    EXPECT_GT(player.framesRunning(), 61 + 10 + 61);
}

// A rect step that lets the outside touch through, or moves on with it, is told apart.
TEST_F(HeadlessTutorialTest, AnOutsideTouchThatPassesThroughOrMovesOnIsNoted) {
    struct Case {
        const char* what;
        std::function<void(qz::UITeachLayerBase*)> began;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"swallowing off", [](qz::UITeachLayerBase* layer) { layer->setSwallowTouches(false); },
         "outside passed through"},
        {"any touch moves on", [](qz::UITeachLayerBase*) { runner()->postNextTeachData(); },
         "outside advanced"},
    };
    for (const Case& c : cases) {
        // Each case registers its own callbacks for type 0, so it starts from a reset process and
        // a stage set up again; gtest itself calls SetUp only once for the whole test.
        m3test::resetProcessState();
        SetUp();
        qz::TeachSourceTypeCallBackData loose;
        loose.onTouchBeganCallBack_ = [&c](qz::UITeachLayerBase* layer, eng::Touch*, eng::Event*, int, int) {
            c.began(layer);
            return true;
        };
        // The taught tap still ends the step.
        loose.onTouchEndedCallBack_ = [](qz::UITeachLayerBase*, eng::Touch* touch, eng::Event*, int, int) {
            // The rectangle spans x 100 to 300 and y 200 to 300, like the step loaded below. A
            // touch that ends outside it posts nothing here, so only the began callback can decide
            // what an outside touch does.
            if (eng::Rect(100, 200, 200, 100).containsPoint(touch->getLocationInView()))
                runner()->postNextTeachData();
        };
        runner()->registerTeachSourceTypeCallBack(0, loose);
        ASSERT_TRUE(m3test::loadTutorials({{TeachStep{0, R"({"rect": [100, 200, 200, 100]})"}}}));
        HeadlessTutorial player;
        runner()->runTeachByIndex(0);
        const Lines lines = playThrough(player);
        ASSERT_EQ(lines.size(), 2u) << c.what;
        EXPECT_EQ(lines[0], std::string("tutorial 0 step 0: type 0 rect 100,200,200,100 ") + c.line)
            << c.what;
        EXPECT_EQ(player.where(), "tutorial 0 step 0 (type 0)") << c.what;
    }
}

}  // namespace
