/*
 * Checks how a scroll view places, zooms, slides and drags its content. The view is a fixed
 * window, and what moves and scales is a container node inside it, whose position is the content
 * offset. Tests set offsets directly or send touches through the injector, then step frames to let
 * slides advance at 60 frames per second. Most start from the view of makeView, so the expected
 * numbers follow from its window of 200 x 100 and content of 400 x 300.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "StageTest.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/ScrollView.h"

namespace {

using eng::Director;
using eng::Node;
using eng::ScrollView;
using eng::Size;
using eng::Vec2;

// The tolerance absorbs float rounding in the transforms; tests that demand an exact landing use
// EXPECT_EQ instead.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class ScrollViewTest : public m3test::StageTest {
protected:
    // A view of 200 x 100 at world (50, 40) over content of 400 x 300.
    ScrollView* makeView() {
        ScrollView* view = ScrollView::create(Size(200, 100));
        // On a scroll view this sizes the container and leaves the window at 200 x 100.
        view->setContentSize(Size(400, 300));
        view->setPosition(50, 40);
        scene->addChild(view);
        return view;
    }
};

TEST_F(ScrollViewTest, ContentSizeSizesTheContainerAndViewSizeTheNode) {
    ScrollView* view = makeView();
    EXPECT_EQ(view->getContentSize(), Size(400, 300));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(400, 300));
    // Asking through the base type gives the same answer, so code that only knows a Node also sees
    // the size of the content.
    EXPECT_EQ(static_cast<Node*>(view)->getContentSize(), Size(400, 300));
    EXPECT_EQ(view->getViewSize(), Size(200, 100));
    // The anchor point works on the window: a middle anchor centres the window on the position.
    view->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    view->setPosition(360, 640);
    // Half the window is subtracted from the position: 360 - 100 = 260 and 640 - 50 = 590. Using
    // the content size would give 160 and 490.
    expectNear(view->convertToWorldSpace(Vec2::ZERO), Vec2(260, 590));
}

TEST_F(ScrollViewTest, ChildrenLiveInTheContainer) {
    // Children added to the view are handed on to the container with their order, tag or name, so
    // they scroll and zoom with it. Lookups by tag or name therefore go to the container.
    ScrollView* view = makeView();
    Node* tagged = Node::create();
    view->addChild(tagged, 3, 10002);
    Node* named = Node::create();
    view->addChild(named, 1, "icon");
    Node* plain = Node::create();
    view->addChild(plain);

    EXPECT_EQ(view->getContainer()->getChildByTag(10002), tagged);
    EXPECT_EQ(view->getContainer()->getChildByName("icon"), named);
    EXPECT_EQ(plain->getParent(), view->getContainer());
    EXPECT_EQ(tagged->getLocalZOrder(), 3);
    EXPECT_EQ(view->getChildrenCount(), 1u);  // only the container

    view->removeChild(tagged);
    EXPECT_EQ(tagged->getParent(), nullptr);
    view->removeChild(view->getContainer());  // refused: the view keeps its container
    // Empties the container but leaves the container itself attached, otherwise later children
    // would have no place to go.
    view->removeAllChildren();
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->getContainer()->getParent(), view);
}

TEST_F(ScrollViewTest, ContainerThatAlreadyHasAParentIsRefused) {
    Node* owned = Node::create();
    scene->addChild(owned);
    // A node can have one parent only, so creation fails with null instead of taking the container
    // away from its owner.
    EXPECT_EQ(ScrollView::create(Size(10, 10), owned), nullptr);
    Node* free = Node::create();
    ScrollView* view = ScrollView::create(Size(10, 10), free);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContainer(), free);
}

TEST_F(ScrollViewTest, ZoomIsClampedToItsRange) {
    ScrollView* view = makeView();
    view->setMinScale(0.5f);
    view->setMaxScale(2.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Values outside the range go to the nearer end, such as 0.25 to 0.5 and 3 to 2. Zero,
    // negative numbers and NaN are no usable scale and give the maximum, not the minimum.
    struct Case {
        float asked;
        float expected;
    } cases[] = {{1.12f, 1.12f}, {0.25f, 0.5f}, {3.0f, 2.0f}, {0.5f, 0.5f}, {2.0f, 2.0f},
                 {0.0f, 2.0f},   {-1.0f, 2.0f}, {nan, 2.0f},  {1.0f, 1.0f}};
    // The same view is used throughout, so an answer must not depend on the scale set before it.
    for (const Case& c : cases) {
        view->setZoomScale(c.asked);
        EXPECT_FLOAT_EQ(view->getZoomScale(), c.expected) << "asked " << c.asked;
    }
}

TEST_F(ScrollViewTest, DefaultRangeKeepsScaleOne) {
    ScrollView* view = makeView();
    view->setZoomScale(1.5f);
    // Without a call to setMinScale or setMaxScale both ends are 1, so a zoom has no effect until
    // the range is widened.
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.0f);
}

TEST_F(ScrollViewTest, ZoomKeepsTheContentUnderTheWindowCentre) {
    ScrollView* view = makeView();
    view->setMinScale(0.5f);
    view->setMaxScale(2.0f);
    view->setContentOffset(Vec2(-50, -30));
    Vec2 centreWorld = view->convertToWorldSpace(Vec2(100, 50));
    Vec2 pinned = view->getContainer()->convertToNodeSpace(centreWorld);
    // The window's centre (100, 50) minus the offset (-50, -30) is the content point (150, 80).
    expectNear(pinned, Vec2(150, 80));

    view->setZoomScale(2.0f);
    // The new offset is the centre minus the pinned point times the scale: 100 - 150 * 2 = -200
    // and 50 - 80 * 2 = -110.
    expectNear(view->getContentOffset(), Vec2(100 - 300, 50 - 160));
    expectNear(view->getContainer()->convertToWorldSpace(pinned), centreWorld);

    view->setZoomScale(0.5f);
    expectNear(view->getContainer()->convertToWorldSpace(pinned), centreWorld);
    // At half scale the same rule gives (25, 10), worked from the original point, so no drift is
    // left over from the first zoom.
    expectNear(view->getContentOffset(), Vec2(100 - 75, 50 - 40));
}

TEST_F(ScrollViewTest, ContainerOffsetRangeFollowsTheZoom) {
    ScrollView* view = makeView();
    // The lowest offset is the window size minus the scaled content size, 200 - 400 and 100 - 300.
    // There the far edges of content and window meet; at the highest, zero, the near edges do.
    expectNear(view->minContainerOffset(), Vec2(-200, -200));
    expectNear(view->maxContainerOffset(), Vec2::ZERO);
    view->setMaxScale(2.0f);
    view->setZoomScale(2.0f);
    expectNear(view->minContainerOffset(), Vec2(200 - 800, 100 - 600));
}

TEST_F(ScrollViewTest, PlainOffsetIsImmediateAndUnclamped) {
    ScrollView* view = makeView();
    // Both parts lie outside the range of -200 to 0. Code that sets an offset directly may go
    // there; only dragging is held to the ends.
    view->setContentOffset(Vec2(35, -500));
    expectNear(view->getContentOffset(), Vec2(35, -500));
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollViewTest, AnimatedOffsetMovesLinearlyFrameByFrame) {
    ScrollView* view = makeView();
    view->setContentOffset(Vec2(0, -210));
    view->setContentOffsetInDuration(Vec2(0, -70), 0.15f);  // 9 frames
    EXPECT_TRUE(view->isScrolling());
    // Starting a slide moves nothing by itself; the first step comes with the next frame.
    expectNear(view->getContentOffset(), Vec2(0, -210));
    frames(3);
    // Three of nine frames cover a third of the way from -210 to -70, about 46.7.
    expectNear(view->getContentOffset(), Vec2(0, -210 + 140.0f / 3));
    frames(5);
    EXPECT_TRUE(view->isScrolling());
    frames(1);
    // Compared exactly: the last step lands on the target itself and not on a sum of rounded
    // steps.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -70));
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollViewTest, AnimatedFlagUsesTheDefaultDuration) {
    ScrollView* view = makeView();
    view->setContentOffset(Vec2(0, 140), true);
    // Derived from the constant, so the test still holds when the default duration changes.
    int steps = static_cast<int>(std::lround(ScrollView::DEFAULT_SCROLL_DURATION * 60));
    frames(steps - 1);
    EXPECT_TRUE(view->isScrolling());
    frames(1);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 140));
}

TEST_F(ScrollViewTest, PlainOffsetStopsASlideAndZoomCompletesIt) {
    ScrollView* view = makeView();
    view->setContentOffsetInDuration(Vec2(0, 100), 1.0f);
    frames(2);
    // The new offset cancels the slide, and the five frames after it show that nothing pulls the
    // content on towards (0, 100).
    view->setContentOffset(Vec2(5, 5));
    frames(5);
    expectNear(view->getContentOffset(), Vec2(5, 5));

    view->setMaxScale(2.0f);
    view->setContentOffsetInDuration(Vec2(-20, -40), 1.0f);
    frames(2);
    // The zoom first jumps to the slide's target (-20, -40). That puts content point (120, 90) at
    // the window's centre, which ends at (-140, -130) for scale 2.
    view->setZoomScale(2.0f);
    EXPECT_FALSE(view->isScrolling());
    // The slide's end, then zoomed about the centre (100, 50).
    expectNear(view->getContentOffset(), Vec2(100 - 120 * 2, 50 - 90 * 2));
}

TEST_F(ScrollViewTest, SlideWaitsWhileTheViewIsOffStage) {
    ScrollView* view = ScrollView::create(Size(100, 100));
    view->retain();  // off stage nothing else holds it across frames
    view->setContentOffsetInDuration(Vec2(0, 60), 0.1f);
    // Ten frames are more than the six the slide needs, so an offset of zero shows that its time
    // does not run off stage.
    frames(10);
    expectNear(view->getContentOffset(), Vec2::ZERO);
    scene->addChild(view);
    // The extra reference may go only now that the scene holds the view.
    view->release();
    frames(6);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 60));
}

TEST_F(ScrollViewTest, DragMovesTheContentAlongTheAllowedDirection) {
    ScrollView* view = makeView();
    view->setTouchEnabled(true);
    view->setDirection(ScrollView::Direction::VERTICAL);
    view->setContentOffset(Vec2(-100, -100));

    input->touchBegan(0, {100, 60});
    EXPECT_TRUE(view->isDragging());
    input->touchMoved(0, {130, 80});
    // The finger moved by (30, 20), but the vertical direction drops the x part: -100 + 20 = -80,
    // and x stays at -100.
    expectNear(view->getContentOffset(), Vec2(-100, -80));
    view->setDirection(ScrollView::Direction::BOTH);
    input->touchMoved(0, {140, 90});
    // Each move adds the step since the previous one, here (10, 10). Measuring from where the
    // touch began would also bring in the x distance ignored before.
    expectNear(view->getContentOffset(), Vec2(-90, -70));
    input->touchEnded(0, {140, 90});
    EXPECT_FALSE(view->isDragging());
}

TEST_F(ScrollViewTest, TouchOutsideTheWindowIsNotClaimed) {
    ScrollView* view = makeView();
    view->setTouchEnabled(true);
    bool belowHeard = false;
    auto* below = eng::EventListenerTouchOneByOne::create();
    // The assignment notes the touch and, as the returned value, claims it too.
    below->onTouchBegan = [&belowHeard](eng::Touch*, eng::Event*) { return belowHeard = true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);

    input->tap(0, {10, 10});  // left of the window at x 50..250
    EXPECT_TRUE(belowHeard);
    belowHeard = false;
    input->tap(0, {100, 60});  // inside: claimed and swallowed
    EXPECT_FALSE(belowHeard);
    // A hidden view gives up its claim, so the same point now reaches the listener below.
    view->setVisible(false);
    input->tap(0, {100, 60});
    EXPECT_TRUE(belowHeard);
}

TEST_F(ScrollViewTest, WithoutBounceTheDragStopsAtTheEnds) {
    ScrollView* view = makeView();
    view->setTouchEnabled(true);
    view->setBounceable(false);
    input->touchBegan(0, {100, 60});
    input->touchMoved(0, {400, -500});
    // The drag asks for (300, -560). Each axis is cut off at its own end, x at 0 and y at 100 -
    // 300 = -200.
    expectNear(view->getContentOffset(), Vec2(0, -200));
    input->touchEnded(0, {400, -500});
    // The content already lies within its range, so letting go has nothing to slide back.
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollViewTest, WithBounceTheDragRunsPastAndSlidesBack) {
    ScrollView* view = makeView();
    view->setTouchEnabled(true);
    // Bounce is not switched on here: a new view has it.
    input->touchBegan(0, {100, 60});
    input->touchMoved(0, {130, 60});
    expectNear(view->getContentOffset(), Vec2(30, 0));
    input->touchEnded(0, {130, 60});
    EXPECT_TRUE(view->isScrolling());
    frames(static_cast<int>(std::lround(ScrollView::DEFAULT_SCROLL_DURATION * 60)));
    // Lifting the finger starts a slide to the nearest allowed offset, which takes the default
    // duration and lands exactly on the end.
    EXPECT_EQ(view->getContentOffset(), Vec2::ZERO);
}

TEST_F(ScrollViewTest, TouchOffRemovesTheListener) {
    ScrollView* view = makeView();
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    view->setTouchEnabled(true);
    view->setTouchEnabled(true);
    // Switching touch on twice must not add a second listener, which would apply each drag twice.
    EXPECT_EQ(dispatcher->getListenerCount(eng::EventListenerTouchOneByOne::LISTENER_ID), 1u);
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isTouchEnabled());
    EXPECT_FALSE(dispatcher->hasEventListener(eng::EventListenerTouchOneByOne::LISTENER_ID));
    input->touchBegan(0, {100, 60});
    input->touchMoved(0, {130, 80});
    expectNear(view->getContentOffset(), Vec2::ZERO);
}

// A subclass handles touches itself, as the board does.
class TouchCatcher : public ScrollView {
public:
    // Repeats the engine's creation pattern: autorelease hands the first reference to the pool, so
    // a caller that neither retains the view nor adds it to a parent does not keep it.
    static TouchCatcher* create() {
        auto* view = new TouchCatcher();
        view->initWithViewSize(Size(100, 100));
        view->autorelease();
        return view;
    }
    // Does not call the base handler, so there is no window test here and the flag behind
    // isDragging has to be kept by hand.
    bool onTouchBegan(eng::Touch* touch, eng::Event*) override {
        seen.push_back(touch->getLocation());
        _dragging = true;
        return claim;
    }
    void onTouchEnded(eng::Touch* touch, eng::Event*) override {
        seen.push_back(touch->getLocation());
        _dragging = false;
    }
    // Returned from onTouchBegan; moves and the end of a touch are sent only to a listener that
    // claimed it.
    bool claim = true;
    std::vector<Vec2> seen;
};

TEST_F(ScrollViewTest, SubclassHandlersGetWorldLocationsWhileTouchIsOn) {
    TouchCatcher* view = TouchCatcher::create();
    view->setPosition(300, 300);
    view->setScale(2.0f);
    scene->addChild(view);
    input->tap(0, {5, 6});  // touch off: nothing
    EXPECT_TRUE(view->seen.empty());

    view->setTouchEnabled(true);
    input->touchBegan(0, {5, 6});
    EXPECT_TRUE(view->isDragging());
    input->touchEnded(0, {7, 8});
    EXPECT_FALSE(view->isDragging());
    // Both points lie outside the window, which starts at (300, 300), and still arrive, since
    // testing the window is left to the handler. They are also untouched by the view's position
    // and scale.
    EXPECT_EQ(view->seen, (std::vector<Vec2>{{5, 6}, {7, 8}}));
}

TEST_F(ScrollViewTest, ViewDestroyedMidTouchLeavesNothingBehind) {
    ScrollView* view = makeView();
    view->setTouchEnabled(true);
    // One frame lets the pool drop its reference. The scene is then the last holder, so
    // removeFromParent really destroys the view while the touch is down.
    Director::getInstance()->mainLoop();
    input->touchBegan(0, {100, 60});
    view->removeFromParent();
    // The touch goes on without its view; these calls must find neither a listener nor a claim
    // that still points to it.
    input->touchMoved(0, {120, 60});
    input->touchEnded(0, {120, 60});
    EXPECT_FALSE(Director::getInstance()->getEventDispatcher()->hasEventListener(
        eng::EventListenerTouchOneByOne::LISTENER_ID));
}

}  // namespace
