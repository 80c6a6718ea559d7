/*
 * Checks a scroll view control that wraps one engine scroll view: settings made on the control
 * must show up in the inner view, and nodes added to the control must land in the inner view's
 * content. SetUp puts a fresh vertical view of 300 x 400 into the scene, and the tests then read
 * the outcome from the control, the inner view or the added nodes. Touches go through the
 * dispatcher's injector, with frames() letting the scene move on between them.
 */
#include <gtest/gtest.h>

#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Node.h"
#include "engine/ui/UIScrollView.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/ui/controls/UIScrollView.h"

namespace fwtest {
namespace {

class ScrollViewControl : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        view = qz::UIScrollView::create(eng::Size(300, 400), qz::UIScrollView::DIRECTION_VERTICAL);
        ASSERT_NE(view, nullptr);
        // The control is anchored at its middle, so this position makes it cover 0 to 300 across
        // and 0 to 400 up in the scene.
        view->setPosition(eng::Vec2(150, 200));
        scene->addChild(view);
        frames(1);
    }
    static eng::Node* box(float width, float height) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(width, height));
        return node;
    }
    static eng::InputInjector* input() {
        return eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
    }

    qz::UIScrollView* view = nullptr;
};

TEST_F(ScrollViewControl, IsCentredOnItsPositionWithInertiaAndBounceAroundOneEngineView) {
    EXPECT_EQ(view->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(view->getContentSize(), eng::Size(300, 400));
    eng::UIScrollView* inner = view->getScrollView();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getParent(), view);
    EXPECT_EQ(inner->getContentSize(), eng::Size(300, 400));
    EXPECT_EQ(inner->getDirection(), eng::UIScrollView::Direction::VERTICAL);
    EXPECT_TRUE(inner->isInertiaScrollEnabled());
    EXPECT_TRUE(inner->isBounceEnabled());
    EXPECT_TRUE(view->autoLayout);
    // The size, position and scroll bar reach the engine view.
    view->setInnerContainerSize(eng::Size(300, 1000));
    EXPECT_EQ(inner->getInnerContainerSize(), eng::Size(300, 1000));
    // With 1000 of content behind a height of 400, offsets from -600 to 0 keep the view filled, so
    // -200 is an ordinary place in between.
    view->setInnerContainerPosition(eng::Vec2(0, -200));
    EXPECT_EQ(inner->getInnerContainerPosition(), eng::Vec2(0, -200));
    view->setScrollBarEnabled(false);
    EXPECT_FALSE(inner->isScrollBarEnabled());
}

TEST_F(ScrollViewControl, AddedNodesGoIntoTheContentAtTheirZOrderOrMinusOne) {
    view->autoLayout = false;
    eng::Node* plain = box(10, 10);
    eng::Node* high = box(10, 10);
    view->addChild(plain);
    view->addChild(high, 7);
    eng::Node* content = view->getScrollView()->getInnerContainer();
    EXPECT_EQ(plain->getParent(), content);
    EXPECT_EQ(plain->getLocalZOrder(), -1);
    EXPECT_EQ(high->getParent(), content);
    EXPECT_EQ(high->getLocalZOrder(), 7);
    EXPECT_EQ(view->getItems(), (std::vector<eng::Node*>{plain, high}));
    // Without the layout flag the nodes keep the places given them.
    high->setPosition(eng::Vec2(40, 50));
    view->addChild(box(20, 20));
    EXPECT_EQ(high->getPosition(), eng::Vec2(40, 50));
}

TEST_F(ScrollViewControl, TheLayoutStandsTheNodesAsAColumnFromTheTopAndGrowsTheContent) {
    eng::Node* a = box(100, 300);
    eng::Node* b = box(100, 250);
    b->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    view->addChild(a);
    EXPECT_EQ(view->getInnerContainerSize(), eng::Size(300, 400));
    // The column hangs from the content's top: 400 - 300 = 100 for a. With b the heights sum to
    // 550, so a moves up to 550 - 300 = 250 and b fills 0 to 250; its middle anchor gives x 100 /
    // 2 = 50 and y 250 / 2 = 125.
    EXPECT_EQ(a->getPosition(), eng::Vec2(0, 100));
    view->addChild(b);
    EXPECT_EQ(view->getInnerContainerSize(), eng::Size(300, 550));
    EXPECT_EQ(a->getPosition(), eng::Vec2(0, 250));
    EXPECT_EQ(b->getPosition(), eng::Vec2(50, 125));
}

TEST_F(ScrollViewControl, WithoutTouchesNeitherTheViewNorItsContentTakesATouch) {
    view->autoLayout = false;
    view->setInnerContainerSize(eng::Size(300, 1000));
    // Shows the lowest 400 of the 1000, where the button at content y 200 sits; with another part
    // in view the taps would miss it.
    view->getScrollView()->jumpToBottom();
    int tapped = 0;
    qz::UIBase* button = qz::UIBase::create();
    button->setContentSize(eng::Size(100, 100));
    button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    button->setPosition(eng::Vec2(150, 200));
    button->setTouchEndCallback([&tapped](qz::UIBase*) { ++tapped; });
    view->addChild(button);
    frames(1);
    const eng::Vec2 centre = button->convertToWorldSpace(eng::Vec2(50, 50));
    input()->tap(1, centre);
    EXPECT_EQ(tapped, 1);

    view->setTouchEnable(false);
    input()->tap(1, centre);
    EXPECT_EQ(tapped, 1);
    const eng::Vec2 before = view->getInnerContainerPosition();
    input()->queueTouchBegan(2, eng::Vec2(150, 100));
    for (int i = 1; i <= 10; ++i) {
        // Ten steps of 20 lead from y 100 down to -100, where the touch ends. Content resting at
        // its lower end has 600 left to travel that way, so a scroll would show.
        input()->queueTouchMoved(2, eng::Vec2(150, 100 - 20 * i));
        frames(1);
    }
    input()->queueTouchEnded(2, eng::Vec2(150, -100));
    // Leaves time for inertia or bounce to move the content after the touch has ended.
    frames(30);
    EXPECT_EQ(view->getInnerContainerPosition(), before);

    view->setTouchEnable(true);
    frames(1);
    input()->tap(1, centre);
    EXPECT_EQ(tapped, 2);
}

}  // namespace
}  // namespace fwtest
