/*
 * Drives touch input and drawing through a small stage and checks what widgets and layouts make of
 * it. Touch tests put recording widgets into the scene, send touches through the input object and
 * compare the list of phases that the listeners wrote. Drawing tests render the scene into a small
 * frame and compare its coverage map or single pixels. A test that runs several cases clears the
 * recorded calls and takes the old nodes out of the scene before the next case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pictures.h"
#include "StageTest.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace {

using eng::Color4B;
using eng::Layout;
using eng::Size;
using eng::Vec2;
using eng::Widget;

class WidgetTest : public m3test::StageTest {
protected:

    // A touchable widget of 100 x 100 at (x, y) under parent that records "name:phase".
    Widget* recorder(eng::Node* parent, const std::string& name, float x, float y) {
        Widget* w = Widget::create();
        w->setContentSize(Size(100, 100));
        w->setPosition(x, y);
        w->setTouchEnabled(true);
        // The listener keeps its own copy of the name but points back to the fixture for the call
        // list, so the widget must not receive touches after the fixture is gone.
        w->addTouchEventListener([this, name](eng::Ref*, Widget::TouchEventType type) {
            // Indexed by the numeric value of the event type, so the order of these texts must
            // follow the order of the enum, from 0 for began to 3 for cancelled.
            static const char* const kPhase[] = {"began", "moved", "ended", "cancelled"};
            calls.push_back(name + ":" + kPhase[static_cast<int>(type)]);
        });
        parent->addChild(w);
        return w;
    }

    // Shared by all recorders of a test, which makes the order between different widgets visible
    // too.
    std::vector<std::string> calls;
};

TEST_F(WidgetTest, ATouchClaimsOnlyInsideTheBoxAndEveryClippingAncestor) {
    struct Case {
        const char* name;
        Vec2 at;
        bool clipping;
        bool reaches;
    };
    // The child stands at (150, 150) in a layout of 100 x 100 at (100, 100): half of it sticks out.
    const Case cases[] = {
        {"inside both", {170, 170}, true, true},
        {"outside the child", {120, 120}, true, false},
        {"child part outside the clipped layout", {230, 230}, true, false},
        {"child part outside an unclipped layout", {230, 230}, false, true},
    };
    // On the stage the layout spans 100 to 200 and the child 150 to 250 on both axes. So (170,
    // 170) lies in both, (120, 120) in the layout alone and (230, 230) in the child alone, where
    // clipping decides whether the touch arrives.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        Layout* layout = Layout::create();
        layout->setContentSize(Size(100, 100));
        layout->setPosition(100, 100);
        layout->setClippingEnabled(c.clipping);
        scene->addChild(layout);
        recorder(layout, "child", 50, 50);
        input->tap(0, c.at);
        const std::vector<std::string> reached{"child:began", "child:ended"};
        EXPECT_EQ(calls, c.reaches ? reached : std::vector<std::string>());
        // Takes the layout and its child away, so that the next case's tap cannot also reach a
        // widget left from this one.
        layout->removeFromParent();
    }
}

TEST_F(WidgetTest, SwallowingKeepsTheTouchFromWidgetsBehind) {
    for (bool swallow : {true, false}) {
        SCOPED_TRACE(swallow ? "swallow" : "pass on");
        calls.clear();
        scene->removeAllChildren();
        recorder(scene, "back", 0, 0);
        // Added after the back widget and so in front of it. Front spans 50 to 150 and back 0 to
        // 100, which puts the tap at (60, 60) inside both.
        Widget* front = recorder(scene, "front", 50, 50);
        front->setSwallowTouches(swallow);
        input->tap(0, {60, 60});
        if (swallow)
            EXPECT_EQ(calls, (std::vector<std::string>{"front:began", "front:ended"}));
        else
            EXPECT_EQ(calls, (std::vector<std::string>{"front:began", "back:began", "front:ended", "back:ended"}));
    }
}

TEST_F(WidgetTest, PhasesArriveInOrderAndAnEndOutsideCancels) {
    recorder(scene, "w", 0, 0);
    input->touchBegan(0, {10, 10});
    input->touchMoved(0, {20, 20});
    input->touchEnded(0, {20, 20});
    input->touchBegan(1, {10, 10});
    input->touchCancelled(1, {10, 10});
    // The third touch leaves the box, which is 100 wide, by moving to x = 300. The widget still
    // hears the move, but the end outside arrives as cancelled instead of ended.
    input->touchBegan(2, {10, 10});
    input->touchMoved(2, {300, 10});
    input->touchEnded(2, {300, 10});
    EXPECT_EQ(calls, (std::vector<std::string>{"w:began", "w:moved", "w:ended", "w:began", "w:cancelled", "w:began",
                                               "w:moved", "w:cancelled"}));
}

TEST_F(WidgetTest, TouchOffOrHiddenGetsNothing) {
    Widget* w = recorder(scene, "w", 0, 0);
    w->setTouchEnabled(false);
    input->tap(0, {10, 10});
    w->setTouchEnabled(true);
    // Hiding the parent is enough to cut the widget off, though the widget itself stays visible
    // and touchable.
    scene->setVisible(false);
    input->tap(0, {10, 10});
    EXPECT_TRUE(calls.empty());
    scene->setVisible(true);
    input->tap(0, {10, 10});
    // One tap gives two calls, began and ended. The last tap shows that the silence before came
    // from the switches and not from a tap that missed.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(WidgetTest, AClippedLayoutDrawsNothingOutsideItsBox) {
    // A layout of 4 x 4 at (2, 2) over a child colour layer of 8 x 8 at its (-2, -2).
    Layout* layout = Layout::create();
    layout->setContentSize(Size(4, 4));
    layout->setPosition(2, 2);
    eng::LayerColor* fill = eng::LayerColor::create(Color4B(255, 255, 255, 255), 8, 8);
    // Relative to the layout at (2, 2) this puts the layer at the stage origin, so unclipped it
    // fills the whole 8 x 8 picture. Clipping then leaves columns and rows 2 to 5.
    fill->setPosition(-2, -2);
    layout->addChild(fill);
    scene->addChild(layout);

    EXPECT_EQ(m3test::coverage(*m3test::picture(scene, 8, 8)),
              "########\n########\n########\n########\n########\n########\n########\n########\n");
    layout->setClippingEnabled(true);
    auto frame = m3test::picture(scene, 8, 8);
    EXPECT_EQ(m3test::coverage(*frame),
              "........\n........\n..####..\n..####..\n..####..\n..####..\n........\n........\n");
    EXPECT_EQ(frame->getPixel(1, 3).a, 0);  // just left of the box
    EXPECT_EQ(frame->getPixel(6, 3).a, 0);  // just right of it
    EXPECT_EQ(frame->getPixel(2, 2).a, 255);

    // Nested clips intersect: an inner clipped layout sticking out to the right shows only the overlap.
    layout->removeChild(fill);
    Layout* inner = Layout::create();
    inner->setContentSize(Size(4, 4));
    // On the stage the inner box spans x from 4 to 8 and the outer one from 2 to 6, so columns 4
    // and 5 remain. Both span the same rows, 2 to 5.
    inner->setPosition(2, 0);
    inner->setClippingEnabled(true);
    inner->addChild(eng::LayerColor::create(Color4B(255, 255, 255, 255), 8, 8));
    layout->addChild(inner);
    EXPECT_EQ(m3test::coverage(*m3test::picture(scene, 8, 8)),
              "........\n........\n....##..\n....##..\n....##..\n....##..\n........\n........\n");
}

TEST_F(WidgetTest, ALayoutCascadesColourAndOpacityToItsChildren) {
    Layout* layout = Layout::create();
    layout->setContentSize(Size(2, 2));
    layout->addChild(eng::LayerColor::create(Color4B(255, 255, 255, 255), 2, 2));
    scene->addChild(layout);
    layout->setOpacity(128);
    // The frame holds colours multiplied by their alpha: white at opacity 128 gives 255 * 128 /
    // 255 = 128 in every channel. With the red tint below, green and blue drop to 0 while the
    // opacity set before still applies.
    EXPECT_EQ(m3test::picture(scene, 2, 2)->getPixel(0, 0), Color4B(128, 128, 128, 128));
    layout->setColor(eng::Color3B(255, 0, 0));
    EXPECT_EQ(m3test::picture(scene, 2, 2)->getPixel(1, 1), Color4B(128, 0, 0, 128));
}

}  // namespace
