#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Pictures.h"
#include "StageTest.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIListView.h"

namespace {

using eng::Color4B;
using eng::Layout;
using eng::Node;
using eng::Rect;
using eng::Size;
using eng::UIListView;
using eng::Vec2;
using Direction = eng::UIScrollView::Direction;

const Vec2 kMiddle = Vec2::ANCHOR_MIDDLE;

Layout* item(float width, float height) {
    Layout* layout = Layout::create();
    layout->setContentSize(Size(width, height));
    return layout;
}

class UIListViewTest : public m3test::StageTest {
protected:
    UIListView* makeList(const Size& size, Direction direction, int items, const Size& itemSize) {
        UIListView* list = UIListView::create(size, direction);
        for (int i = 0; i < items; ++i) list->pushBackCustomItem(item(itemSize.width, itemSize.height));
        scene->addChild(list);
        list->forceDoLayout();
        return list;
    }
    // Each item's box in the container, in order.
    static std::vector<Rect> boxes(UIListView* list) {
        list->forceDoLayout();
        std::vector<Rect> out;
        for (Node* n : list->getItems()) out.push_back(n->getBoundingBox());
        return out;
    }
    // A slow drag along x from the list's middle: moves one a frame, then a pause, then the release.
    void slowDrag(float dx, const Vec2& from = Vec2(50, 50)) {
        input->touchBegan(0, from);
        const int steps = 4;
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            input->touchMoved(0, from + Vec2(dx * i / steps, 0));
        }
        frames(10);
        input->touchEnded(0, from + Vec2(dx, 0));
    }
    float x(const UIListView* list) const { return list->getInnerContainerPosition().x; }
};

TEST_F(UIListViewTest, ItemsLieEndToEndWithTheMarginAndTheContainerNeverSmallerThanTheView) {
    struct Case {
        const char* name;
        Direction direction;
        std::vector<Size> items;
        float margin;
        Size inner;
        std::vector<Rect> boxes;
    };
    const Case cases[] = {
        {"vertical, short", Direction::VERTICAL, {{100, 50}, {80, 30}}, 10, {100, 200},
         {{0, 150, 100, 50}, {10, 110, 80, 30}}},
        {"vertical, long",
         Direction::VERTICAL,
         {{100, 60}, {100, 60}, {100, 60}, {100, 60}, {100, 60}},
         10,
         {100, 340},
         {{0, 280, 100, 60}, {0, 210, 100, 60}, {0, 140, 100, 60}, {0, 70, 100, 60}, {0, 0, 100, 60}}},
        {"horizontal", Direction::HORIZONTAL, {{50, 200}, {60, 40}}, 5, {200, 200},
         {{0, 0, 50, 200}, {55, 80, 60, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIListView* list = UIListView::create(Size(c.direction == Direction::VERTICAL ? 100 : 200, 200), c.direction);
        list->setItemsMargin(c.margin);
        for (const Size& s : c.items) {
            Layout* it = item(s.width, s.height);
            it->setAnchorPoint(kMiddle);  // the box is placed, whatever the anchor
            list->pushBackCustomItem(it);
        }
        scene->addChild(list);
        EXPECT_EQ(boxes(list), c.boxes);
        EXPECT_EQ(list->getInnerContainerSize(), c.inner);
        list->removeFromParent();
    }
}

TEST_F(UIListViewTest, InsertingAndRemovingLaysTheItemsOutAgain) {
    UIListView* list = makeList(Size(100, 100), Direction::VERTICAL, 3, Size(100, 40));
    Layout* inserted = item(100, 20);
    list->insertCustomItem(inserted, 1);
    EXPECT_EQ(list->getIndex(inserted), 1);
    EXPECT_EQ(boxes(list), (std::vector<Rect>{{0, 100, 100, 40}, {0, 80, 100, 20}, {0, 40, 100, 40}, {0, 0, 100, 40}}));
    list->removeItem(0);
    EXPECT_EQ(boxes(list), (std::vector<Rect>{{0, 80, 100, 20}, {0, 40, 100, 40}, {0, 0, 100, 40}}));
    list->removeItem(7);  // no such item
    EXPECT_EQ(list->getItems().size(), 3u);
    list->removeAllItems();
    list->forceDoLayout();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 100));
    EXPECT_EQ(list->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(list->getCenterItemInCurrentView(), nullptr);
}

TEST_F(UIListViewTest, JumpingAndScrollingToAnItemPutItsAnchorAtTheRatio) {
    // Ten items of 60 in a view of 200: item i spans y 540 - 60 i to 600 - 60 i; the container
    // runs from -400 (top) to 0 (bottom).
    struct Case {
        const char* name;
        size_t index;
        Vec2 ratio, anchor;
        float y;
    };
    const Case cases[] = {
        {"centre of item 3 at the middle", 3, kMiddle, kMiddle, -290},
        {"top of item 0 at the top", 0, {0, 1}, {0, 1}, -400},
        {"bottom of item 4 at a quarter", 4, {0.5f, 0.25f}, {0.5f, 0}, -250},
        {"the last item cannot go past the end", 9, kMiddle, kMiddle, 0},
    };
    UIListView* list = makeList(Size(100, 200), Direction::VERTICAL, 10, Size(100, 60));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->jumpToTop();
        list->jumpToItem(c.index, c.ratio, c.anchor);
        EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, c.y));
        list->jumpToTop();
        list->scrollToItem(c.index, 0.5f, c.ratio, c.anchor);
        frames(29);
        EXPECT_TRUE(list->isAutoScrolling());
        frames(1);
        EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, c.y));
    }
    // The destination itself is not held to the bounds.
    EXPECT_EQ(list->getItemDestination(9, kMiddle, kMiddle), Vec2(0, 70));
}

TEST_F(UIListViewTest, TheNearestItemToARatioAndAnchor) {
    UIListView* list = makeList(Size(100, 200), Direction::VERTICAL, 10, Size(100, 60));
    list->setInnerContainerPosition(Vec2(0, -290));  // item 3 centred
    EXPECT_EQ(list->getCenterItemInCurrentView(), list->getItem(3));
    // Item tops stand at 310 - 60 i in the view: 190 (item 2) is nearest the view's top.
    EXPECT_EQ(list->getClosestItemToPositionInCurrentView({0.5f, 1}, {0.5f, 1}), list->getItem(2));
    list->jumpToPercent(0);
    EXPECT_EQ(list->getCenterItemInCurrentView(), list->getItem(1));
    list->jumpToPercent(100);
    EXPECT_EQ(list->getCenterItemInCurrentView(), list->getItem(8));
}

TEST_F(UIListViewTest, ADragReleasedBetweenTwoItemsSnapsToTheNearer) {
    struct Case {
        float dx;
        float rest;
    };
    for (const Case& c : {Case{-40, 0}, Case{-60, -100}, Case{-140, -100}, Case{-160, -200}}) {
        SCOPED_TRACE(c.dx);
        UIListView* list = makeList(Size(100, 100), Direction::HORIZONTAL, 5, Size(100, 100));
        list->setMagneticType(UIListView::Magnetic::CENTER);
        // The drag starts on a touchable item: the list takes it over and the item is not pressed.
        auto* first = static_cast<Layout*>(list->getItem(0));
        first->setTouchEnabled(true);
        std::vector<eng::Widget::TouchEventType> phases;
        first->addTouchEventListener([&](eng::Ref*, eng::Widget::TouchEventType t) { phases.push_back(t); });
        slowDrag(c.dx, Vec2(90, 50));
        frames(30);
        EXPECT_FALSE(list->isAutoScrolling());
        EXPECT_EQ(x(list), c.rest);
        EXPECT_EQ(phases.back(), eng::Widget::TouchEventType::CANCELED);
        list->removeFromParent();
    }
}

TEST_F(UIListViewTest, SnappingStopsAtTheEndsUnlessAllowedPast) {
    // Three items show at once; item 0 centred needs the container at 100, past the left end.
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "held");
        UIListView* list = makeList(Size(300, 100), Direction::HORIZONTAL, 5, Size(100, 100));
        list->setMagneticType(UIListView::Magnetic::CENTER);
        list->setMagneticAllowedOutOfBoundary(allowed);
        list->jumpToItem(0, kMiddle, kMiddle);
        EXPECT_EQ(x(list), allowed ? 100 : 0);
        list->forceDoLayout();  // laying the same items out again leaves it there
        EXPECT_EQ(x(list), allowed ? 100 : 0);
        list->setInnerContainerPosition(Vec2(70, 0));
        input->tap(0, Vec2(150, 50));  // a release without a drag snaps too
        frames(20);
        EXPECT_EQ(x(list), allowed ? 100 : 0);
        list->removeFromParent();
    }
}

TEST_F(UIListViewTest, AnItemScrolledOutOfAClippedListIsNotDrawn) {
    UIListView* list = UIListView::create(Size(10, 10), Direction::VERTICAL);
    const Color4B colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (const Color4B& c : colours) list->pushBackCustomItem(eng::LayerColor::create(c, 10, 10));
    list->setPosition(0, 10);
    scene->addChild(list);
    list->forceDoLayout();
    list->jumpToTop();
    auto top = m3test::picture(scene, 10, 30);
    EXPECT_EQ(top->getPixel(5, 15), colours[0]);
    EXPECT_EQ(top->getPixel(5, 5).a, 0);  // item 1 lies just below the view
    list->jumpToBottom();
    auto bottom = m3test::picture(scene, 10, 30);
    EXPECT_EQ(bottom->getPixel(5, 15), colours[2]);
    EXPECT_EQ(bottom->getPixel(5, 25).a, 0);  // item 1 lies just above it
    list->setClippingEnabled(false);
    EXPECT_EQ(m3test::picture(scene, 10, 30)->getPixel(5, 25), colours[1]);
}

// A paging list as the framework builds one: one item per fling at the most (the next item to
// come in on the side the fling heads to), 120 units of overscroll, auto-scrolls of d^(1/8) / 7
// seconds.
class PagingList : public UIListView {
public:
    static PagingList* create() { return eng::createWithInit<PagingList>(); }

protected:
    Vec2 flingDestination(const Vec2& from, const Vec2& velocity) const override {
        const float centre = getContentSize().width / 2;
        const int last = static_cast<int>(getItems().size()) - 1;
        int next = velocity.x < 0 ? last : 0;
        for (int i = 0; i <= last; ++i) {
            const float at = from.x + itemPoint(getItems()[static_cast<size_t>(i)], kMiddle).x;
            if (velocity.x < 0 && at > centre) {
                next = i;
                break;
            }
            if (velocity.x > 0 && at < centre) next = i;
        }
        return destinationFrom(from, static_cast<size_t>(next), kMiddle, kMiddle);
    }
    float autoScrollDuration(float distance) const override { return std::pow(distance, 0.125f) / 7.0f; }
    Size overscrollLimit() const override { return Size(120, 120); }
};

TEST_F(UIListViewTest, ASubclassLimitsTheFlingTimesTheScrollsAndAllowsOverscroll) {
    auto build = [this](UIListView* list) {
        list->setDirection(Direction::HORIZONTAL);
        list->setContentSize(Size(100, 100));
        list->setMagneticType(UIListView::Magnetic::CENTER);
        for (int i = 0; i < 5; ++i) list->pushBackCustomItem(item(100, 100));
        scene->addChild(list);
        list->forceDoLayout();
        return list;
    };
    // A fast fling (60 units in three frames, 1200 a second) that carries a plain list over
    // three items moves the paging list by one.
    auto fling = [this] {
        input->touchBegan(0, {90, 50});
        for (int i = 1; i <= 3; ++i) {
            frames(1);
            input->touchMoved(0, {90.0f - 20 * i, 50});
        }
        input->touchEnded(0, {30, 50});
    };
    UIListView* plain = build(UIListView::create());
    fling();
    frames(30);
    EXPECT_EQ(x(plain), -300);
    plain->removeFromParent();

    PagingList* list = static_cast<PagingList*>(build(PagingList::create()));
    fling();
    // 40 units left to go: 40^(1/8) / 7 = 0.227 s, 14 frames.
    frames(13);
    EXPECT_TRUE(list->isAutoScrolling());
    frames(1);
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_EQ(x(list), -100);

    // Past the left end by 120 at the most, though bounce is off; the release snaps back.
    list->jumpToLeft();
    input->touchBegan(0, {20, 50});
    input->touchMoved(0, {220, 50});
    EXPECT_EQ(x(list), 120);
    frames(10);
    input->touchEnded(0, {220, 50});
    frames(30);
    EXPECT_EQ(x(list), 0);
}

}  // namespace
