/*
 * Plays short tutorials on the test stage and checks how long the steps that make, play on and
 * hold the colour layer take, that the layer is reused, and that touches stop there. The fixture
 * puts an idle step after the steps under test, so the frame at which the tutorial reaches it is
 * the length of all that came before. A test that plays several tutorials resets the process state
 * and calls SetUp again between them, so that none starts from what the last one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ClippingNode.h"
#include "tests/zubCore/TeachStage.h"

namespace fwtest {
namespace {

using m3test::TeachStep;
using m3test::TeachTutorial;

constexpr int IDLE = 5;
constexpr int HOLD = 2, PLAY = 3, MAKE = 4;
// Bundled game actions: 700 dims the colour layer from clear to 150 and 701 clears it, each over
// 0.3 s; 10 is a gap of the table, 999 lies beyond it.
constexpr int DIM = 700, CLEAR = 701, GAP = 10, BEYOND = 999;

std::string action(int index) {
    return R"({"action": )" + std::to_string(index) + "}";
}
std::string hold(int frame, int close) {
    return R"({"closeFrame": )" + std::to_string(frame) + R"(, "closeAction": )" + std::to_string(close) +
           "}";
}

class TeachColourLayerStepsTest : public TeachStage {
protected:
    void SetUp() override {
        TeachStage::SetUp();
        registerFrameworkSteps();
        // With empty callback data nothing in the idle step moves the tutorial on, so the index
        // rests there once reached.
        runner()->registerTeachSourceTypeCallBack(IDLE, qz::TeachSourceTypeCallBackData());
    }
    // Starts the tutorial and answers how many frames it took to reach its last step (0: within
    // the start), or -1 when it did not within the limit.
    int framesToLastStep(const TeachTutorial& steps, int limit = 200) {
        TeachTutorial tutorial = steps;
        tutorial.push_back(TeachStep{IDLE});
        // EXPECT and not ASSERT: on failure ASSERT returns without a value, which a method
        // answering an int cannot do.
        EXPECT_TRUE(m3test::loadTutorials({tutorial}));
        runner()->runTeachByIndex(0);
        const int last = static_cast<int>(tutorial.size()) - 1;
        // The index is read before a frame runs, so 0 means that runTeachByIndex went through the
        // steps by itself. A hold closing at frame 0 still needs one update and gives 1.
        for (int frame = 0; frame <= limit; ++frame) {
            if (runner()->getCurrentStepIndex() == last) return frame;
            frames(1);
        }
        return -1;
    }
};

TEST_F(TeachColourLayerStepsTest, EachStepMovesOnWhenItsActionEndsAndAtOnceWithoutOne) {
    struct Case {
        const char* what;
        TeachTutorial steps;
        int frames;
    };
    // An action of 0.3 s takes 19 frames here, and a hold closing at frame n takes n + 1, as 60
    // gives 61. With a closing action the hold at frame 0 takes 19 and not 20, since both begin in
    // the same update. Without a colour layer the closing action is skipped, so closing at frame 3
    // gives 4.
    const std::vector<Case> cases = {
        {"a hold closing at frame 0 closes in the first update",
         {{MAKE, action(-1)}, {HOLD, hold(0, -1)}},
         1},
        {"a hold closing at frame 60 holds 61 frames", {{MAKE, action(-1)}, {HOLD, hold(60, -1)}}, 61},
        {"a hold whose closing frame never comes closes at once",
         {{MAKE, action(-1)}, {HOLD, hold(-5, -1)}},
         1},
        {"a hold's closing action plays out first", {{MAKE, action(-1)}, {HOLD, hold(0, CLEAR)}}, 19},
        {"a hold with a closing action of a gap", {{MAKE, action(-1)}, {HOLD, hold(0, GAP)}}, 1},
        {"a hold without a colour layer", {{HOLD, hold(3, CLEAR)}}, 4},
        {"two holds at frame 0, the second entered in a frame's update",
         {{MAKE, action(-1)}, {HOLD, hold(0, -1)}, {HOLD, hold(0, -1)}},
         2},
        {"a play without a colour layer moves on inside its enter", {{PLAY, action(CLEAR)}}, 0},
        {"a play of the colour layer", {{MAKE, action(-1)}, {PLAY, action(CLEAR)}}, 19},
        {"a play of an action beyond the table", {{MAKE, action(-1)}, {PLAY, action(BEYOND)}}, 0},
        {"a make plays its action", {{MAKE, action(DIM)}}, 19},
        {"a make without an action", {{MAKE, action(-1)}}, 0},
        {"a make of a gap of the table", {{MAKE, action(GAP)}}, 0},
    };
    for (const Case& c : cases) {
        m3test::resetProcessState();
        // gtest calls SetUp once per test, so each case has to build its own stage after the
        // reset.
        SetUp();
        EXPECT_EQ(framesToLastStep(c.steps), c.frames) << c.what;
    }
}

TEST_F(TeachColourLayerStepsTest, AMakeBuildsTheColourLayerOnceAndItsActionStartsFromItsOwnData) {
    ASSERT_EQ(framesToLastStep({{MAKE, action(-1)}}), 0);
    eng::Node* colour = layer()->getColourLayer();
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getOpacity(), 255) << "made at full opacity";
    m3test::resetProcessState();
    SetUp();
    // Three actions of 19 frames each make the 57.
    ASSERT_EQ(framesToLastStep({{MAKE, action(DIM)}, {PLAY, action(CLEAR)}, {MAKE, action(DIM)}}), 57);
    EXPECT_EQ(layer()->getClippingNode()->getChildrenCount(), 1u) << "one colour layer, reused";
    EXPECT_EQ(layer()->getColourLayer()->getOpacity(), 150) << "the dim's start data cleared it first";
}

TEST_F(TeachColourLayerStepsTest, TouchesDuringTheColourLayersStepsReachNothingBelow) {
    // No idle step follows, so the tutorial ends by itself after about 19 + 31 + 19 = 69 frames,
    // and the loop below stops touching once it has.
    ASSERT_TRUE(m3test::loadTutorials({{{MAKE, action(DIM)}, {HOLD, hold(30, -1)}, {PLAY, action(CLEAR)}}}));
    runner()->runTeachByIndex(0);
    for (int frame = 0; frame < 70 && runner()->isTeaching(); ++frame) {
        tap({360, 640});
        press({100, 100});
        move({300, 300});
        release({300, 300});
        frames(1);
    }
    EXPECT_TRUE(below.heard.empty()) << below.text();
    frames(30);
    EXPECT_FALSE(runner()->isTeaching());
    tap({360, 640});
    EXPECT_EQ(below.text(), "began,ended") << "the layer has gone";
}

}  // namespace
}  // namespace fwtest
