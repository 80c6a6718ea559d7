/*
 * Checks the behaviour that controls share through UIBase: easing by number, placing from layout
 * blocks, aligning between two others, blocking touch and the exit hooks. Most tests build a
 * one-form layout from JSON, put it on the running scene and look controls up by form and element
 * name. Layout blocks count y from the top of the screen while nodes count it from the bottom, so
 * expected heights are written as 1280 minus a distance. Work that a control posts for later is
 * made visible by stepping a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/render/LayerColor.h"
#include "tests/zubCore/FormFixtures.h"

namespace fwtest {
namespace {

// One ease number and what it must give; curve is not looked at when wrapped is false.
struct EaseRow {
    int number;
    bool wrapped;
    eng::EaseCurve curve;
};

TEST(ControlEaseTest, EaseNumbersWrapTheActionOrLeaveItAlone) {
    m3test::startFreshScene();
    // 0 and 29 are the ends of the range that wraps; 30 and -1 lie just outside it.
    const EaseRow rows[] = {
        {0, true, eng::EaseCurve::BackIn},         {5, true, eng::EaseCurve::BounceInOut},
        {13, true, eng::EaseCurve::ElasticOut},    {17, true, eng::EaseCurve::ExponentialInOut},
        {29, true, eng::EaseCurve::SineInOut},     {30, false, eng::EaseCurve::SineIn},
        {-1, false, eng::EaseCurve::SineIn},
    };
    for (const EaseRow& row : rows) {
        eng::ActionInterval* delay = eng::DelayTime::create(1.0f);
        eng::ActionInterval* made = qz::UIBase::createUIEaseAction(row.number, delay);
        if (!row.wrapped) {
            // The very same pointer has to come back, not an equal action.
            EXPECT_EQ(made, delay) << row.number;
            continue;
        }
        auto* ease = dynamic_cast<eng::EaseCurveAction*>(made);
        ASSERT_NE(ease, nullptr) << row.number;
        EXPECT_EQ(ease->getCurve(), row.curve) << row.number;
        EXPECT_EQ(ease->getInnerAction(), delay);
        // Holds for each wrapped row, not just the elastic one.
        EXPECT_FLOAT_EQ(ease->getPeriod(), 0.3f);
    }
    EXPECT_EQ(qz::UIBase::createUIEaseAction(3, nullptr), nullptr);
}

class ControlBaseTest : public FormTest {
protected:
    // Gives null when the layout does not load, so callers wrap it in ASSERT_TRUE and stop before
    // using the form.
    qz::UIBase* build(const std::string& elements, const std::string& design = "[720, 1280]") {
        if (!load({{"f", elements}}, design)) return nullptr;
        form = ui()->createFormByName("f", false);
        scene->addChild(form);
        return form;
    }
    qz::UIBase* form = nullptr;
};

// Layouts drawn at 360 x 640 for a game designed at 720 x 1280: the layout scale is 2.
TEST_F(ControlBaseTest, PlacingFromTheBlockScalesAndFlipsY) {
    ASSERT_TRUE(build(R"([
        {"name": "or1", "type": 21, "blocks": {"17": 1, "9": 10, "10": 20, "11": 100, "12": 50},
         "children": [{"name": "or2", "type": 21, "blocks": {"17": 1, "9": 10, "10": 20, "11": 30, "12": 10}}]},
        {"name": "or3", "type": 21, "blocks": {"17": 2, "9": 10, "10": 20, "11": 100, "12": 50}}])",
                      "[360, 640]"));
    qz::UIBase* outer = form->findChildByName("f", "or1");
    // Block 10, 20, 100, 50 times the scale of 2.
    EXPECT_EQ(outer->getLayoutRect(), eng::Rect(20, 40, 200, 100));
    // A position is the control's centre: x is 20 + 100 / 2 = 120, and 40 + 50 = 90 from the top
    // becomes 1280 - 90.
    EXPECT_EQ(outer->getPosition(), eng::Vec2(120, 1280 - 90));
    EXPECT_EQ(outer->getContentSize(), eng::Size(200, 100));
    EXPECT_EQ(outer->getRememberedPosition(), outer->getPosition());
    // The inner one's block is in screen terms too; it lands in its parent's space.
    qz::UIBase* inner = form->findChildByName("f", "or2");
    // The inner block scales to 20, 40, 60, 20, with its centre at 50, 50 from the top left. The
    // outer one's lower left corner is at x 20 and 140 from the top, so the local place is 30, 90.
    EXPECT_EQ(inner->getPosition(), eng::Vec2(50 - 20, (1280 - 50) - (1280 - 140)));
    EXPECT_EQ(inner->getWorldPosition(), eng::Vec2(50, 1280 - 50));
    qz::UIBase* unplaced = form->findChildByName("f", "or3");
    EXPECT_EQ(unplaced->getPosition(), eng::Vec2::ZERO) << "block 17 other than 1 keeps the creator's placing";
    EXPECT_EQ(unplaced->getContentSize(), eng::Size::ZERO);
}

// A above B: the control fills the gap between them; with A below B the gap is negative and
// becomes the height as it is.
TEST_F(ControlBaseTest, AlignmentFillsTheGapBetweenTwoControls) {
    ASSERT_TRUE(build(R"([
        {"name": "or1", "type": 21, "blocks": {"17": 1, "9": 0, "10": 100, "11": 200, "12": 100}},
        {"name": "or2", "type": 21, "blocks": {"17": 1, "9": 100, "10": 400, "11": 400, "12": 100}},
        {"name": "or3", "type": 21, "blocks": {"17": 1, "9": 300, "10": 0, "11": 60, "12": 10}}])"));
    qz::UIBase* a = form->findChildByName("f", "or1");
    qz::UIBase* b = form->findChildByName("f", "or2");
    qz::UIBase* c = form->findChildByName("f", "or3");
    c->alignWith(true, a, b);
    // A ends 200 from the top and B starts at 400, so the height is 200 and the centre 300 from
    // the top. The x of 300 + 60 / 2 = 330 and the width stay as they were.
    EXPECT_EQ(c->getPosition(), eng::Vec2(330, 1280 - 300));
    EXPECT_EQ(c->getContentSize(), eng::Size(60, 200));
    EXPECT_EQ(c->getRememberedPosition(), c->getPosition());
    c->alignWith(true, b, a);
    // With the two swapped the gap runs from B's bottom at 500 to A's top at 100, which is 100 -
    // 500 = -400; the middle is still 300.
    EXPECT_EQ(c->getContentSize(), eng::Size(60, -400));
    EXPECT_EQ(c->getPosition(), eng::Vec2(330, 1280 - 300));
    c->alignWith(false, a, b);
    // Sideways the control spans both instead of the space between them: from A's left edge at 0
    // to B's right edge at 500, centre 250. The height left by the call before is not touched.
    EXPECT_EQ(c->getContentSize(), eng::Size(500, -400));
    EXPECT_EQ(c->getPosition(), eng::Vec2(250, 1280 - 300));
}

TEST_F(ControlBaseTest, DisablingTouchTwiceAddsOneLayerAndAQuickReDisableASecond) {
    ASSERT_TRUE(build(R"([{"name": "or1", "type": 21, "blocks": {"17": 1, "11": 100, "12": 40}}])"));
    qz::UIBase* control = form->findChildByName("f", "or1");
    // Counts the colour layers among the children, since getTouchHideLayer() can only show one of
    // them.
    auto layers = [control] {
        int count = 0;
        for (eng::Node* child : control->getChildren()) count += dynamic_cast<eng::LayerColor*>(child) != nullptr;
        return count;
    };
    control->setTouchEnable(false);
    control->setTouchEnable(false);
    EXPECT_EQ(layers(), 1);
    ASSERT_NE(control->getTouchHideLayer(), nullptr);
    // The high z order keeps the layer over the control's ordinary children.
    EXPECT_EQ(control->getTouchHideLayer()->getLocalZOrder(), 100000);
    EXPECT_EQ(control->getTouchHideLayer()->getContentSize(), eng::Size(100, 40));
    EXPECT_FALSE(control->isTouchEnable());

    control->setTouchEnable(true);
    EXPECT_TRUE(control->isTouchEnable());
    // The layer now waiting for removal is not used again, so a new one is added and two exist
    // until the frame runs. That frame must take away the old one alone.
    control->setTouchEnable(false);
    EXPECT_EQ(layers(), 2) << "the first one's removal waits for the next frame";
    frames(1);
    EXPECT_EQ(layers(), 1);
}

TEST_F(ControlBaseTest, AControlDestroyedBeforeItsLayerRemovalIsLeftAlone) {
    qz::UIBase* control = qz::UIBase::create();
    control->retain();
    control->setContentSize(eng::Size(10, 10));
    control->setTouchEnable(false);
    eng::Node* layer = control->getTouchHideLayer();
    // Keeps the layer alive after its control is gone, so that its parent and reference count can
    // still be read.
    layer->retain();
    control->setTouchEnable(true);
    control->release();  // gone before the posted removal runs
    frames(1);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(layer->getReferenceCount(), 1u) << "only this test still holds it";
    layer->release();
}

TEST_F(ControlBaseTest, ATouchBlockingLayerSwallowsTouchesOverTheControl) {
    ASSERT_TRUE(build(R"([{"name": "bt1", "type": 1, "blocks": {"17": 1, "9": 0, "10": 1180, "11": 100, "12": 100}}])"));
    qz::UIBase* button = form->findChildByName("f", "bt1");
    int ends = 0;
    button->setTouchEndCallback([&ends](qz::UIBase*) { ++ends; });
    auto* input = eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
    input->tap(1, eng::Vec2(50, 50));
    frames(1);
    EXPECT_EQ(ends, 1);
    button->setTouchEnable(false);
    input->tap(1, eng::Vec2(50, 50));
    frames(1);
    EXPECT_EQ(ends, 1);
    button->setEnableUserTouch(false);
    button->setTouchEnable(true);
    // Lets the blocking layer go first; otherwise the next tap could be stopped by the layer and
    // would say nothing about the user touch switch.
    frames(1);
    input->tap(1, eng::Vec2(50, 50));
    frames(1);
    EXPECT_EQ(ends, 1) << "user touch off";
    button->setEnableUserTouch(true);
    input->tap(1, eng::Vec2(50, 50));
    frames(1);
    EXPECT_EQ(ends, 2);
}

TEST_F(ControlBaseTest, FormHooksRunTheExitDelegateBeforeTheNodesExitCallback) {
    ASSERT_TRUE(build(R"([{"name": "or1", "type": 21}])"));
    std::string order;
    form->exitDelegate += [&order](qz::UIBase*) { order += "delegate "; };
    form->setOnExitCallback([&order] { order += "callback"; });
    // Leaving the scene is what sets off both hooks; the string records which came first.
    form->removeFromParent();
    EXPECT_EQ(order, "delegate callback");
}

}  // namespace
}  // namespace fwtest
