/*
 * Checks a scroll view by jumping, timing, flinging and dragging its inner container, then reading
 * back the container's position and the events fired. The position is that of the container's
 * lower-left corner in the view, so for the usual 500 over 100 it runs from -400, top showing, to
 * 0, bottom showing. Time passes in frames of 1/60 s when a test asks for them, so a scroll lands
 * on a countable frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StageTest.h"
#include "engine/ui/UIScrollView.h"

namespace {

using eng::Size;
using eng::UIScrollView;
using eng::Vec2;
using Event = UIScrollView::EventType;

class UIScrollViewTest : public m3test::StageTest {
protected:
    // A vertical view of 200 x 100 at world (50, 40) over an inner container of 200 x 500,
    // whose events are recorded.
    UIScrollView* makeView(UIScrollView::Direction direction = UIScrollView::Direction::VERTICAL,
                           const Size& inner = Size(200, 500)) {
        UIScrollView* view = UIScrollView::create(Size(200, 100), direction);
        view->setInnerContainerSize(inner);
        view->setPosition(50, 40);
        view->addEventListener([this](eng::Ref*, Event type) { events.push_back(type); });
        scene->addChild(view);
        return view;
    }
    float y(const UIScrollView* view) const { return view->getInnerContainerPosition().y; }
    // A drag of the given steps, one a frame, from a point inside the view.
    void drag(const std::vector<Vec2>& steps, bool release = true) {
        Vec2 at(150, 90);
        input->touchBegan(0, at);
        // A frame passes before each move, which gives the moves the spacing that the fling speed
        // depends on. None passes between the last move and the release, so the fling is still
        // fresh.
        for (const Vec2& step : steps) {
            frames(1);
            at += step;
            input->touchMoved(0, at);
        }
        if (release) input->touchEnded(0, at);
    }

    std::vector<Event> events;
};

TEST_F(UIScrollViewTest, JumpsPutTheContainerAtTheirEnds) {
    using Direction = UIScrollView::Direction;
    struct Case {
        const char* name;
        Direction direction;
        void (*jump)(UIScrollView*);
        Vec2 position;
    };
    // The container's long side exceeds the view by 400. Vertical percent counts from the top, so
    // 50 gives -400 + 200 = -200; horizontal percent counts from the left, so 25 gives -100. Past
    // 100 is held at 100.
    const Case cases[] = {
        {"top", Direction::VERTICAL, [](UIScrollView* v) { v->jumpToTop(); }, {0, -400}},
        {"bottom", Direction::VERTICAL, [](UIScrollView* v) { v->jumpToBottom(); }, {0, 0}},
        {"0 %", Direction::VERTICAL, [](UIScrollView* v) { v->jumpToPercentVertical(0); }, {0, -400}},
        {"50 %", Direction::VERTICAL, [](UIScrollView* v) { v->jumpToPercentVertical(50); }, {0, -200}},
        {"100 %", Direction::VERTICAL, [](UIScrollView* v) { v->jumpToPercentVertical(100); }, {0, 0}},
        {"past 100 %", Direction::VERTICAL, [](UIScrollView* v) { v->jumpToPercentVertical(150); }, {0, 0}},
        {"left", Direction::HORIZONTAL, [](UIScrollView* v) { v->jumpToLeft(); }, {0, 0}},
        {"right", Direction::HORIZONTAL, [](UIScrollView* v) { v->jumpToRight(); }, {-400, 0}},
        {"25 % across", Direction::HORIZONTAL, [](UIScrollView* v) { v->jumpToPercentHorizontal(25); }, {-100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIScrollView* view = makeView(c.direction, c.direction == Direction::VERTICAL ? Size(200, 500) : Size(600, 100));
        // Starts away from the ends on both axes, so the jump has to move its own axis and the -7
        // on the other shows that it was left alone.
        view->setInnerContainerPosition(Vec2(-7, -7));
        c.jump(view);
        Vec2 expected = c.position;
        (c.direction == Direction::VERTICAL ? expected.x : expected.y) = -7;  // the other axis stays
        EXPECT_EQ(view->getInnerContainerPosition(), expected);
        view->removeFromParent();
    }
}

TEST_F(UIScrollViewTest, TheInnerContainerIsNeverSmallerThanTheViewAndKeepsItsTop) {
    UIScrollView* view = makeView();
    view->jumpToTop();
    // Each axis is raised to the view's size by itself: 50 becomes 200 and 700 stays. The top edge
    // stood at -400 + 500 = 100, and -600 + 700 = 100 keeps it there.
    view->setInnerContainerSize(Size(50, 700));
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 700));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));  // the top still shows
    view->setInnerContainerSize(Size(10, 10));
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 100));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
}

TEST_F(UIScrollViewTest, ATimedScrollLandsOnTheFrameItsSecondsGive) {
    UIScrollView* view = makeView();
    view->jumpToTop();
    // Drops what the jump fired, so that the count below is of the timed scroll alone.
    events.clear();
    view->scrollToBottom(0.5f, false);
    frames(29);
    EXPECT_LT(y(view), 0.0f);
    EXPECT_TRUE(view->isAutoScrolling());
    frames(1);
    EXPECT_EQ(y(view), 0.0f);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(events.size(), 31u);  // 30 moves, then the end
    EXPECT_EQ(events.back(), Event::AUTOSCROLL_ENDED);
}

TEST_F(UIScrollViewTest, AttenuatedScrollsRunAheadOfLinearOnesAtTheMidpoint) {
    for (bool attenuated : {false, true}) {
        SCOPED_TRACE(attenuated ? "attenuated" : "linear");
        UIScrollView* view = makeView();
        view->jumpToTop();
        view->scrollToPercentVertical(100, 1.0f, attenuated);
        frames(30);
        // Halfway in time the linear scroll has covered 200 of the 400 units and the attenuated
        // one 300, three quarters of the way.
        EXPECT_NEAR(y(view), attenuated ? -100.0f : -200.0f, 1e-3f);
        frames(30);
        EXPECT_EQ(y(view), 0.0f);
        view->removeFromParent();
    }
}

TEST_F(UIScrollViewTest, ADragFiresScrollBeganOnceThenContainerMovedPerMove) {
    UIScrollView* view = makeView();
    view->jumpToTop();
    events.clear();
    // The zero step fires nothing and the 3 across is dropped, so four steps give three moves and
    // -400 + 30 = -370. The touch stays down, so no end event follows.
    drag({{0, 10}, {0, 0}, {3, 10}, {0, 10}}, false);
    EXPECT_EQ(events, (std::vector<Event>{Event::SCROLLING_BEGAN, Event::CONTAINER_MOVED, Event::CONTAINER_MOVED,
                                          Event::CONTAINER_MOVED}));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -370));  // across the direction nothing moves
    EXPECT_TRUE(view->isDragging());
}

TEST_F(UIScrollViewTest, AListenerThatCorrectsThePositionHearsItAgainAndSettles) {
    UIScrollView* view = makeView();
    std::vector<float> seen;
    view->addEventListener([&](eng::Ref* sender, Event type) {
        if (type != Event::CONTAINER_MOVED) return;
        auto* v = static_cast<UIScrollView*>(sender);
        seen.push_back(v->getInnerContainerPosition().y);
        // The jump to 0 is set back to -300 from inside its own event, which nests a second one;
        // -300 is not above the limit, so the chain ends there.
        if (v->getInnerContainerPosition().y > -300) v->setInnerContainerPosition(Vec2(0, -300));
    });
    view->jumpToTop();
    seen.clear();
    view->jumpToBottom();
    EXPECT_EQ(seen, (std::vector<float>{0, -300}));
    EXPECT_EQ(y(view), -300);
    seen.clear();
    view->setInnerContainerPosition(Vec2(0, -300));  // where it is: nobody hears
    EXPECT_TRUE(seen.empty());
}

TEST_F(UIScrollViewTest, AListenerThatNeverSettlesCannotRecurseWithoutEnd) {
    UIScrollView* view = makeView();
    int heard = 0;
    view->addEventListener([&](eng::Ref*, Event) {
        ++heard;
        // Each event moves the container again and so calls for another. The jump's own first
        // event counts towards the nesting limit.
        view->setInnerContainerPosition(view->getInnerContainerPosition() - Vec2(0, 1));
    });
    view->jumpToBottom();
    EXPECT_EQ(heard, UIScrollView::MAX_NESTED_MOVE_EVENTS);
}

TEST_F(UIScrollViewTest, InertiaCarriesAFlingOnAndStopsInsideTheBounds) {
    struct Case {
        const char* name;
        bool inertia;
        std::vector<Vec2> steps;
        float rest;
    };
    // 5 units a frame for three frames is 300 units a second: a fling of 300² / (2 × 3000) = 15.
    const Case cases[] = {
        {"slow fling", true, {{0, 5}, {0, 5}, {0, 5}}, -170},
        {"no inertia", false, {{0, 5}, {0, 5}, {0, 5}}, -185},
        {"fast fling stops at the end", true, {{0, 60}, {0, 60}, {0, 60}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIScrollView* view = makeView();
        view->setInertiaScrollEnabled(c.inertia);
        view->jumpToPercentVertical(50);
        std::vector<float> seen;
        // The check on events.back() relies on makeView's listener staying in place beside this
        // one. Positions along the way are kept too, so an overshoot that is later put right would
        // still be caught.
        view->addEventListener([&](eng::Ref*, Event) { seen.push_back(y(view)); });
        events.clear();
        drag(c.steps);
        frames(60);
        EXPECT_FALSE(view->isAutoScrolling());
        EXPECT_NEAR(y(view), c.rest, 1e-3f);
        for (float at : seen) EXPECT_TRUE(at >= -400 && at <= 0) << at;
        EXPECT_EQ(events.back(), Event::AUTOSCROLL_ENDED);
        view->removeFromParent();
    }
}

TEST_F(UIScrollViewTest, ADragPastTheEndBouncesBackOnlyWithBounceOn) {
    for (bool bounce : {false, true}) {
        SCOPED_TRACE(bounce ? "bounce" : "no bounce");
        UIScrollView* view = makeView();
        view->setBounceEnabled(bounce);
        view->jumpToBottom();
        // Pulls 80 units past the bottom, where y is 0: with bounce the excess is held at 100 / 2
        // = 50, without it the container stays put. The touch is kept down so that the overscroll
        // can be read before the release.
        drag({{0, 40}, {0, 40}}, false);
        // Half the view's height at most past the end.
        EXPECT_EQ(y(view), bounce ? 50.0f : 0.0f);
        frames(10);  // the fling's moves grow old: the release only bounces
        input->touchEnded(0, Vec2(150, 170));
        frames(30);
        EXPECT_EQ(y(view), 0.0f);
        view->removeFromParent();
    }
}

TEST_F(UIScrollViewTest, TouchOffOrATouchOutsideTheViewDragsNothing) {
    UIScrollView* view = makeView();
    view->jumpToTop();
    view->setTouchEnabled(false);
    drag({{0, 10}});
    view->setTouchEnabled(true);
    input->touchBegan(0, {10, 10});
    input->touchMoved(0, {10, 50});
    input->touchEnded(0, {10, 50});
    EXPECT_EQ(y(view), -400);
    // events was not cleared after the jump, which fires one move if it changed the position; a
    // drag would have added SCROLLING_BEGAN.
    EXPECT_TRUE(events.empty() || events == std::vector<Event>{Event::CONTAINER_MOVED});
}

TEST_F(UIScrollViewTest, ATouchStopsAnAutoScroll) {
    UIScrollView* view = makeView();
    view->jumpToTop();
    view->scrollToBottom(1.0f, true);
    frames(10);
    const float at = y(view);
    // 10 of the 60 frames are gone, so the scroll is under way. A press alone, without a move,
    // ends it, and the container stays where it was caught.
    input->touchBegan(0, {150, 90});
    EXPECT_FALSE(view->isAutoScrolling());
    frames(10);
    EXPECT_EQ(y(view), at);
}

}  // namespace
