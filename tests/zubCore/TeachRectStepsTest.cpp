/*
 * Plays scripted touches on the two steps that teach by rectangles, a tap inside one and a drag
 * from one to another, and checks whether the step moved on and what the control below the layer
 * heard. Each case is a row with the step's fields, the touches with their frames and the two
 * expected results. The fixture loads the step with idle steps behind it, runs frames up to each
 * touch and then a few more before the results are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/GLView.h"
#include "engine/render/ClippingNode.h"
#include "tests/zubCore/TeachStage.h"

namespace fwtest {
namespace {

using m3test::TeachStep;

// Declared with no fields and registered by no set: the step after the taught one, which only
// tells whether the tutorial moved on.
constexpr int IDLE = 5;

// Type 0's rect R and type 1's source S and target T, in view space, with points in and out.
const char* const R = "[100, 200, 200, 100]";
// R covers x 100 to 300 and y 200 to 300, so IN_R is its centre and CORNER_R lies exactly on its
// edge.
const eng::Vec2 IN_R(200, 250), CORNER_R(100, 200), OUT(50, 50);
const char* const S = "[100, 200, 100, 100]";
const char* const T = "[400, 600, 100, 100]";
// OFF_PATH is the midpoint between IN_S and IN_T and lies in neither rect. The strict path counts
// it as straying, so a straight line from S to T is not a path it accepts.
const eng::Vec2 IN_S(150, 250), IN_T(450, 650), OFF_PATH(300, 450), OUT_T(600, 900);

// Touches must be listed in rising order of frame, since play only runs forward by the difference.
// Several touches with the same frame happen with no update between them.
struct Touch {
    int frame;   // frames run since the start when it happens
    char phase;  // 'p' press, 'm' move, 'r' release
    eng::Vec2 at;
};

struct Case {
    const char* what;
    int type;
    std::string fields;
    std::vector<Touch> script;
    int step;           // the current step afterwards: 0 stayed, 1 moved on
    std::string below;  // what the control below the layer heard
    int runTo = 0;      // frames to run in all (after the script's last touch by default)
    bool hostView = false;
};

// more holds further JSON members without braces, and the comma is added only when there are some.
std::string rectTap(const std::string& more) {
    return std::string(R"({"rect": )") + R + (more.empty() ? "" : ", " + more) + "}";
}
// fewestFrames is fixed at 10 here, which is why the scripts press at frame 10 to be heard and at
// 5 or 9 to be too early.
std::string rectDrag(const std::string& more) {
    return std::string(R"({"source": )") + S + R"(, "target": )" + T + R"(, "fewestFrames": 10)" +
           (more.empty() ? "" : ", " + more) + "}";
}

class TeachRectStepsTest : public TeachStage {
protected:
    void SetUp() override {
        TeachStage::SetUp();
        registerFrameworkSteps();
        runner()->registerTeachSourceTypeCallBack(IDLE, qz::TeachSourceTypeCallBackData());
    }
    // Plays the case's touches at their frames, then runs on: answers the step it ended on.
    void play(const Case& c) {
        // The view is set before the tutorial starts. Its scales differ, 1080 / 720 = 1.5 across
        // and 2340 / 1280, about 1.83, down, so an automatic tap must be converted properly
        // between design and view space to hit the rect.
        if (c.hostView) {
            eng::GLView* view = eng::GLView::createWithRect("host", eng::Rect(0, 0, 1080, 2340));
            view->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::SHOW_ALL);
            eng::Director::getInstance()->setOpenGLView(view);
        }
        // Two idle steps follow, so a step that moved on twice would end at index 2 and fail the
        // case, where a single one would let the tutorial run out. A failing ASSERT leaves only
        // play, and the caller's checks still run.
        ASSERT_TRUE(m3test::loadTutorials({{TeachStep{c.type, c.fields}, TeachStep{IDLE}, TeachStep{IDLE}}}));
        runner()->runTeachByIndex(0);
        int run = 0;
        for (const Touch& touch : c.script) {
            frames(touch.frame - run);
            run = touch.frame;
            if (touch.phase == 'p') press(touch.at);
            if (touch.phase == 'm') move(touch.at);
            if (touch.phase == 'r') release(touch.at);
        }
        // runTo counts from the start, not from the last touch. A last touch at frame 61 with
        // runTo 0 runs 2 more frames, to 63, while an empty script with runTo 32 runs 32.
        frames(std::max(c.runTo, run + 2) - run);
    }
};

TEST_F(TeachRectStepsTest, TouchScriptsMoveOnOnlyWhereTheStepTeaches) {
    // The tap step ignores touches up to frame 60 and takes them from 61 on. Only with passThrough
    // does the control hear them, and a release outside R is not passed on, which leaves
    // "began,moved" without an end. The drag step passes its touches on without such a field, even
    // after a strict path has locked the drag. Where the automatic tap at frame 30 is stopped, the
    // single "began,ended" comes from the real tap at 61; had both passed, the control would have
    // heard two pairs.
    const std::vector<Case> cases = {
        // Type 0, rect tap.
        {"a tap in the first 61 frames reaches no one",
         0,
         rectTap(R"("passThrough": 1)"),
         {{60, 'p', IN_R}, {60, 'r', IN_R}},
         0,
         ""},
        {"a tap inside after them moves on", 0, rectTap(""), {{61, 'p', IN_R}, {61, 'r', IN_R}}, 1, ""},
        {"a pass-through tap reaches the control too",
         0,
         rectTap(R"("passThrough": 1)"),
         {{61, 'p', IN_R}, {61, 'r', IN_R}},
         1,
         "began,ended"},
        {"pressed outside and released inside: locked at the press",
         0,
         rectTap(R"("passThrough": 1)"),
         {{61, 'p', OUT}, {61, 'm', IN_R}, {61, 'r', IN_R}},
         0,
         ""},
        {"pressed inside and released outside",
         0,
         rectTap(R"("passThrough": 1)"),
         {{61, 'p', IN_R}, {61, 'm', OUT}, {62, 'r', OUT}},
         0,
         "began,moved"},
        {"a tap before the fewest frames passes through and stays",
         0,
         rectTap(R"("passThrough": 1, "fewestFrames": 100)"),
         {{61, 'p', IN_R}, {61, 'r', IN_R}},
         0,
         "began,ended"},
        {"a tap on R's corner counts", 0, rectTap(""), {{61, 'p', CORNER_R}, {61, 'r', CORNER_R}}, 1, ""},
        {"the automatic end", 0, rectTap(R"("autoEndFrame": 30)"), {}, 1, "", 32},
        {"the automatic tap within 60 frames is stopped, then a real tap counts",
         0,
         rectTap(R"("autoEndFrame": 30, "passThrough": 1)"),
         {{61, 'p', IN_R}, {61, 'r', IN_R}},
         1,
         "began,ended"},
        {"the automatic tap after 60 frames, through the host view",
         0,
         rectTap(R"("autoEndFrame": 90, "passThrough": 1)"),
         {},
         1,
         "began,ended",
         93,
         true},
        {"with no colour layer the rect works as usual",
         0,
         rectTap(R"("darken": 0, "opacity": 200)"),
         {{61, 'p', IN_R}, {61, 'r', IN_R}},
         1,
         ""},
        // Type 1, rect drag.
        {"a drag into T ends the step on the move, once",
         1,
         rectDrag(""),
         {{10, 'p', IN_S}, {10, 'm', IN_T}, {10, 'r', IN_T}},
         1,
         "began,moved,ended"},
        {"on release only: reaching T is not enough",
         1,
         rectDrag(R"("endOnRelease": 1)"),
         {{10, 'p', IN_S}, {10, 'm', IN_T}},
         0,
         "began,moved"},
        {"on release only: lifted inside T",
         1,
         rectDrag(R"("endOnRelease": 1)"),
         {{10, 'p', IN_S}, {10, 'm', IN_T}, {12, 'r', IN_T}},
         1,
         "began,moved,ended"},
        {"on release only: lifted outside T",
         1,
         rectDrag(R"("endOnRelease": 1)"),
         {{10, 'p', IN_S}, {10, 'm', IN_T}, {11, 'm', OUT_T}, {12, 'r', OUT_T}},
         0,
         "began,moved,moved,ended"},
        {"the strict path locks a drag that strays, yet its moves reach the board",
         1,
         rectDrag(R"("strictPath": 1)"),
         {{10, 'p', IN_S}, {10, 'm', OFF_PATH}, {11, 'm', IN_T}, {12, 'r', IN_T}},
         0,
         "began,moved,moved,ended"},
        {"without it a drag may stray",
         1,
         rectDrag(""),
         {{10, 'p', IN_S}, {10, 'm', OFF_PATH}, {11, 'm', IN_T}},
         1,
         "began,moved,moved"},
        {"early frames are swallowed in every phase",
         1,
         rectDrag(""),
         {{5, 'p', IN_S}, {5, 'm', IN_T}, {6, 'r', IN_T}},
         0,
         ""},
        {"a press before the fewest frames stays locked after them",
         1,
         rectDrag(""),
         {{9, 'p', IN_S}, {10, 'm', IN_T}, {11, 'r', IN_T}},
         0,
         ""},
        {"a press outside S, then a drag from S",
         1,
         rectDrag(""),
         {{10, 'p', OUT}, {10, 'r', OUT}, {12, 'p', IN_S}, {12, 'm', IN_T}},
         1,
         "began,moved"},
    };
    for (const Case& c : cases) {
        // The layer, the runner's step and what the control heard must not carry over, so each row
        // starts from a reset and a new stage.
        m3test::resetProcessState();
        SetUp();
        play(c);
        // Both results are needed: a step may stay while the control hears the touches, or move on
        // while it hears nothing.
        EXPECT_EQ(runner()->getCurrentStepIndex(), c.step) << c.what;
        EXPECT_EQ(below.text(), c.below) << c.what;
    }
}

}  // namespace
}  // namespace fwtest
