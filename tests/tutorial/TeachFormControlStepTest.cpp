/*
 * Starts a step bound to a form's control and checks which form it picks, the area it works out,
 * the taps that count and the ways it ends. The forms must be open before the step starts, as it
 * looks the control up by form and control name at that moment. Touches then meet the step first:
 * it drops them, counts them or lets them through to the button, whose callback counts its own
 * taps. Comparing the step index with that count tells a swallowed tap from one passed through.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/GLView.h"
#include "tests/tutorial/TutorialStage.h"
#include "tutorial/TeachFormControlStep.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/UITeachLayerBase.h"
#include "zubCore/ui/controls/UIButton.h"

namespace tuttest {
namespace {

using m3test::TeachStep;
using Layer = qz::UITeachLayerBase;

// The button's centre while its panel stands unmoved at the stage's usual design size; a test that
// changes either works out its own point.
const eng::Vec2 CENTRE(200, 1030);
const eng::Vec2 OUTSIDE(600, 200);
// The bubble stands at the screen's centre plus the text box's origin (0, 300); its skip button at
// (100, 0) in it.
const eng::Vec2 SKIP(460, 940);

// A tap on the panel's button, passed through from its 30th frame on, with a bubble and its skip button.
std::string onButton(const std::string& more = "") {
    // As more is added last, a key in it replaces the one given here, for example "passThrough":
    // 0. It must bring its own leading comma.
    return R"({"form": "panel", "control": "bt1", "fewestFrames": 30, "passThrough": 1, "bubble": 1,
        "bubbleText": "Tap it", "textBox": [0, 300, 200, 60], "skipButton": "UI/teach/skip.png",
        "skipPosition": [100, 0])" + more + "}";
}

class TeachFormControlStepTest : public TutorialStage {
protected:
    // The panel on main layer 0 with its button noting the taps that reach it.
    void openNotingPanel() {
        qz::UIBase* panel = openPanel(false);
        ASSERT_NE(panel, nullptr);
        button = panel->findChildByName<qz::UIButton>("panel", "bt1");
        ASSERT_NE(button, nullptr);
        // Set back here because tests with several cases call this once for each, and taps of the
        // case before must not be counted.
        buttonTaps = 0;
        button->setTouchEndCallback([this](qz::UIBase*) { ++buttonTaps; });
    }
    // Asks for the area of tutorial 0, step 0, so it needs a step already started; without an area
    // the expectation fails and the rect comes back as it was made.
    static eng::Rect areaOf() {
        eng::Rect area;
        EXPECT_TRUE(zub::TeachFormControlStep::area(0, 0, area));
        return area;
    }

    qz::UIButton* button = nullptr;
    int buttonTaps = 0;
};

TEST_F(TeachFormControlStepTest, FindsTheControlOnTheMainFormFirstThenInThePopUpsNewestFirst) {
    struct Case {
        const char* what;
        bool main;
        int popUps;
        // The x the area's centre stands at: each form is moved by 1000 times its place.
        float x;
    };
    // The button stands at x 200 in its form, so the second pop-up, moved by 2000, gives 2200 and
    // a lone one gives 1200. In the first case the main form wins although both pop-ups are newer.
    for (const Case& c : {Case{"the main form before two pop-ups", true, 2, 200},
                          Case{"the newest of two pop-ups", false, 2, 2200}, Case{"one pop-up", false, 1, 1200}}) {
        restage();
        if (c.main) openPanel(false);
        // A pop-up opened later is newer, so the one with the highest i is the newest and also
        // stands furthest to the right.
        for (int i = 1; i <= c.popUps; ++i) openPanel(true)->setPositionX(1000.0f * i);
        start({TeachStep{6, onButton(R"(, "darken": 1, "cutOut": "UI/teach/cutout.png")")}});
        EXPECT_FLOAT_EQ(areaOf().getMidX(), c.x) << c.what;
        ASSERT_NE(onStencil(Layer::CUT_OUT_TAG), nullptr) << c.what;
        EXPECT_FLOAT_EQ(onStencil(Layer::CUT_OUT_TAG)->getPositionX(), c.x) << c.what << ": the hole";
    }
}

// The area keeps the layout rect's size, scaled to the screen, whatever the control's own size,
// and stands on the control's world position, wherever its form has moved.
TEST_F(TeachFormControlStepTest, TheAreaIsTheLayoutRectsSizeOnTheControlsWorldPosition) {
    // Set before the panel opens, so that the layout is already scaled by it: twice the usual
    // width turns the button's x from 200 into 400, while the height and y keep their values.
    qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(1440, 1280));
    qz::UIBase* panel = openPanel(false);
    panel->setPosition(50, -30);
    qz::UIBase* control = panel->findChildByName("panel", "bt1");
    // Shrinks the control alone. An area taken from its content size would be 10 x 10 instead of
    // 400 x 100, and the hole would shrink with it.
    control->setContentSize(eng::Size(10, 10));
    start({TeachStep{6, onButton(R"(, "darken": 1, "cutOut": "UI/teach/cutout.png", "finger": [40, 0],
        "fingerOffset": [5, -7])")}});
    const eng::Rect area = areaOf();
    EXPECT_EQ(area.size, eng::Size(400, 100)) << "twice as wide: the layouts were drawn half as wide";
    // The area is centred on the control's world position, which already holds the panel's move: x
    // is 400 + 50 and y is 1030 - 30.
    EXPECT_EQ(eng::Vec2(area.getMidX(), area.getMidY()), control->getWorldPosition());
    EXPECT_EQ(control->getWorldPosition(), eng::Vec2(50 + 400, 1030 - 30));
    eng::Node* hole = onStencil(Layer::CUT_OUT_TAG);
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->getPosition(), eng::Vec2(450, 1000));
    EXPECT_FLOAT_EQ(hole->getChildren()[0]->getScaleX(), 400.0f / 8) << "the 8-pixel cut-out fills the area";
    ASSERT_NE(onLayer(Layer::FINGER_TAG), nullptr);
    EXPECT_EQ(onLayer(Layer::FINGER_TAG)->getPosition(), eng::Vec2(455, 993)) << "the centre plus the offset, y up";
}

TEST_F(TeachFormControlStepTest, OnlyATapThatStartsAndEndsOnTheControlCountsAndItMayPassThrough) {
    struct Case {
        const char* what;
        std::string more;
        int framesBefore;
        std::function<void()> touch;
        bool movesOn;
        int buttonTaps;
    };
    // Time has two limits here. Up to frame 21 a tap reaches nobody; from then until frame 30 it
    // passes through to the button but does not move the step on; from frame 30 it does both. The
    // "anywhere" cases show that this option swallows the tap even on the control itself, although
    // pass-through is on.
    const std::vector<Case> cases = {
        {"a tap in the first 21 frames", "", 20, [] { tap(CENTRE); }, false, 0},
        {"a tap before the fewest frames passes through", "", 25, [] { tap(CENTRE); }, false, 1},
        {"a tap from the fewest frames on passes through and moves on", "", 30, [] { tap(CENTRE); }, true, 1},
        {"without pass-through", R"(, "passThrough": 0)", 30, [] { tap(CENTRE); }, true, 0},
        {"pressed outside, released on it",
         "", 30, [] {
             press(OUTSIDE);
             move(CENTRE);
             release(CENTRE);
         },
         false, 0},
        {"pressed on it, released outside",
         "", 30, [] {
             // The button gets no tap either: the release outside keeps its end callback from
             // running.
             press(CENTRE);
             move(OUTSIDE);
             release(OUTSIDE);
         },
         false, 0},
        {"anywhere: a tap far from it, swallowed", R"(, "anywhere": 1)", 30, [] { tap(OUTSIDE); }, true, 0},
        {"anywhere: a tap on it, swallowed", R"(, "anywhere": 1)", 30, [] { tap(CENTRE); }, true, 0},
    };
    for (const Case& c : cases) {
        restage();
        openNotingPanel();
        start({TeachStep{6, onButton(c.more)}});
        frames(c.framesBefore);
        c.touch();
        frames(1);
        EXPECT_EQ(runner()->getCurrentStepIndex(), c.movesOn ? 1 : 0) << c.what;
        // Moving past the step must not end the tutorial, which a look at the index alone would
        // not show.
        EXPECT_TRUE(teaching()) << c.what;
        EXPECT_EQ(buttonTaps, c.buttonTaps) << c.what;
        EXPECT_EQ(below.text(), "") << c.what << ": nothing below the control heard it";
    }
}

TEST_F(TeachFormControlStepTest, ATapOnTheSkipButtonEndsTheWholeTutorial) {
    openNotingPanel();
    start({TeachStep{6, onButton()}});
    ASSERT_NE(onLayer(Layer::BUBBLE_TAG), nullptr);
    ASSERT_NE(onLayer(Layer::BUBBLE_TAG)->getChildByName("skip"), nullptr);
    frames(30);
    // The tutorial has to stop within the touch itself, as teaching() is read before another frame
    // runs.
    tap(SKIP);
    EXPECT_FALSE(teaching());
    frames(1);
    EXPECT_EQ(qz::UIManager::getInstance()->getLayerNode(qz::UIManager::LAYER_COUNT - 1)->getChildrenCount(), 0u)
        << "the layer went, and its nodes with it";
    EXPECT_EQ(buttonTaps, 0);
}

// The automatic tap goes in through the host view's touch entry at the area's lower-left corner,
// which the step counts as on the control, whatever the view's scale.
TEST_F(TeachFormControlStepTest, ItsAutomaticEndTapsTheControlsLowerLeftCornerThroughTheHostView) {
    // Some frame widths divide evenly by a 720 wide screen, such as 1080 with 1.5, but 300 / 720
    // is 0.41666... and has no exact float. The corner may then come back a hair off, and a tap on
    // the very border must still count as on the control.
    for (const eng::Size frame : {eng::Size(720, 1280), eng::Size(1080, 1920), eng::Size(1000, 1777),
                                  eng::Size(1125, 2436), eng::Size(300, 708), eng::Size(300, 1020)}) {
        restage();
        eng::GLView* view = eng::GLView::create("host");
        view->setFrameSize(frame.width, frame.height);
        // The view is in place before the panel opens and the step starts, so both work with this
        // frame size throughout.
        eng::Director::getInstance()->setOpenGLView(view);
        openNotingPanel();
        start({TeachStep{6, onButton(R"(, "autoEndFrame": 40, "fewestFrames": 0)")}});
        const std::string what = std::to_string(static_cast<int>(frame.width)) + "x" +
                                 std::to_string(static_cast<int>(frame.height));
        // The step is still current after 40 frames; the tap and the move to the next step fall
        // within the two that follow.
        frames(40);
        EXPECT_EQ(runner()->getCurrentStepIndex(), 0) << what;
        frames(2);
        EXPECT_EQ(runner()->getCurrentStepIndex(), 1) << what << ": counted as a tap on the control";
        EXPECT_EQ(buttonTaps, 1) << what << ": and passed through to it";
    }
}

TEST_F(TeachFormControlStepTest, ItsAutomaticEndWithoutPassThroughMovesOnUntouched) {
    openNotingPanel();
    start({TeachStep{6, onButton(R"(, "autoEndFrame": 40, "passThrough": 0, "darken": 1,
        "cutOut": "UI/teach/cutout.png")")}});
    frames(40);
    EXPECT_EQ(runner()->getCurrentStepIndex(), 0);
    // One frame is enough here, against two for the automatic tap, as there is no touch to wait
    // for.
    frames(1);
    EXPECT_EQ(runner()->getCurrentStepIndex(), 1);
    EXPECT_EQ(buttonTaps, 0);
    EXPECT_EQ(cutOuts(), 0) << "no hole left";
    // Only the step's own looks go when it ends. The darkness stays up, so the screen does not
    // flash bright between two steps.
    EXPECT_NE(layer()->getColourLayer(), nullptr) << "the colour layer stays";
}

TEST_F(TeachFormControlStepTest, AMissingFormOrControlEndsTheTutorialNamingIt) {
    struct Case {
        const char* what;
        bool panel;
        const char* control;
        const char* logged;
    };
    // The second case opens the panel but asks for bt9, which it does not hold, so the log must
    // name both the control and the form it was sought in.
    for (const Case& c : {Case{"no form", false, "bt1", "tutorial 0 step 0: no open form \"panel\""},
                          Case{"no control", true, "bt9", "tutorial 0 step 0: no control \"bt9\" in the form \"panel\""}}) {
        restage();
        if (c.panel) openPanel(false);
        start({TeachStep{6, std::string(R"({"form": "panel", "darken": 1, "control": ")") + c.control + "\"}"}});
        EXPECT_FALSE(teaching()) << c.what;
        EXPECT_TRUE(eng::Log::contains(c.logged)) << c.what;
        frames(1);
        EXPECT_EQ(qz::UIManager::getInstance()->getLayerNode(qz::UIManager::LAYER_COUNT - 1)->getChildrenCount(), 0u)
            << c.what << ": no dark screen stays";
    }
}

}  // namespace
}  // namespace tuttest
