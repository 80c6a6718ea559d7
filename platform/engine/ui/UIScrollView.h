#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Layout.h"

namespace eng {

// A clipped window onto an inner container (a layout) that the player drags, flings and that
// code jumps or scrolls, one frame at a time. Not the board's scroll view (ScrollView.h).
//
// The container's position is its bottom-left corner in this view's space; in bounds it runs
// from (view - inner) to 0 on each axis, so the top of the content shows at y = view - inner.
// Children added to the view go into the container. Vertical percent 0 is the top, 100 the
// bottom; horizontal percent 0 is the left.
//
// Every change of the container's position fires CONTAINER_MOVED to the listeners, also when a
// listener moves it again from inside its call; setting the position it already has fires
// nothing, so a listener that clamps settles.
//
// A release ends in one auto-scroll: to where a fling ends (inertia on and a fast enough drag),
// then wherever a subclass puts it (a list snaps), then into the bounds unless the view lets it
// stay out; without inertia or bounce nothing runs past the ends. Auto-scrolls are stepped per
// frame by a keyed timer of this node, so a view at rest costs nothing per frame.
class UIScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    // 9 and 10 are the numbers the callers listen for.
    enum class EventType { CONTAINER_MOVED = 9, SCROLLING_BEGAN = 10, AUTOSCROLL_ENDED = 11 };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    // Units per second squared by which a fling slows down.
    static constexpr float INERTIA_DECELERATION = 3000.0f;
    // A release slower than this (units per second) flings nothing.
    static constexpr float MIN_FLING_SPEED = 100.0f;
    // Moves older than this (seconds) at the release do not count towards the fling's speed.
    static constexpr float FLING_SAMPLE_SECONDS = 0.1f;
    // With bounce on, a drag may run past an end by this share of the view's extent.
    static constexpr float BOUNCE_OVERSCROLL_RATIO = 0.5f;
    // A descendant's touch that moves this far becomes the view's drag.
    static constexpr float CHILD_FOCUS_CANCEL_OFFSET = 5.0f;
    // Nested container-moved calls deeper than this still move the container but tell no one.
    static constexpr int MAX_NESTED_MOVE_EVENTS = 16;

    static UIScrollView* create();
    static UIScrollView* create(const Size& size, Direction direction = Direction::VERTICAL);
    ~UIScrollView() override;
    bool init() override;

    virtual void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    // The view's size; the container is made at least as large.
    void setContentSize(const Size& size) override;

    Layout* getInnerContainer() const { return _innerContainer; }
    // Never smaller than the view; a new size keeps the container's top edge where it was, in bounds.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    // Moves the container to a position over the seconds (at once for none), eased out when
    // attenuated (1 - (1 - t)^2, a constant deceleration), else linearly.
    void startAutoScrollToDestination(const Vec2& destination, float seconds, bool attenuated);
    bool isAutoScrolling() const;
    void stopAutoScroll();

    void setInertiaScrollEnabled(bool enabled) { _inertia = enabled; }
    bool isInertiaScrollEnabled() const { return _inertia; }
    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    bool isBounceEnabled() const { return _bounce; }
    // Kept for the callers; nothing draws a scroll bar.
    void setScrollBarEnabled(bool enabled) { _scrollBar = enabled; }
    bool isScrollBarEnabled() const { return _scrollBar; }
    bool isDragging() const { return _dragging; }

    void addEventListener(EventCallback callback);
    void clearEventListeners() { _listeners.clear(); }

    // The container's range: bottom-left (lowest) and top-right (highest) positions.
    Vec2 getLowestPosition() const;
    Vec2 getHighestPosition() const;
    Vec2 clampToBounds(const Vec2& position) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    // Where a fling from a position with a velocity (units per second) comes to rest.
    virtual Vec2 flingDestination(const Vec2& from, const Vec2& velocity) const;
    // How long the auto-scroll of a release takes over a distance.
    virtual float autoScrollDuration(float distance) const;
    // How far past each end a drag may take the container.
    virtual Size overscrollLimit() const;
    // Where a release that would come to rest at a position ends instead.
    virtual Vec2 releaseDestination(const Vec2& restingAt) const { return restingAt; }
    // Whether a release may leave the container out of bounds.
    virtual bool allowsRestOutOfBounds() const { return false; }

    Vec2 percentPosition(float horizontal, float vertical) const;
    void fireEvent(EventType type);

private:
    struct MoveSample {
        Vec2 delta;
        uint64_t frame;
    };

    Vec2 restrictToDirection(const Vec2& delta) const;
    void beginDrag(Touch* touch);
    void dragTo(Touch* touch);
    void endDrag();
    Vec2 releaseVelocity() const;
    void stepAutoScroll(float dt);

    Layout* _innerContainer = nullptr;
    Direction _direction = Direction::VERTICAL;
    bool _inertia = true;
    bool _bounce = false;
    bool _scrollBar = true;
    std::vector<EventCallback> _listeners;
    int _moveEventDepth = 0;

    // The touch being dragged, -1 for none; a descendant's touch counts once it moves far enough.
    int _touchId = -1;
    bool _dragging = false;
    bool _scrollingBegan = false;
    Vec2 _touchStart;
    std::vector<MoveSample> _moves;

    Vec2 _autoFrom, _autoTo;
    float _autoSeconds = 0.0f, _autoElapsed = 0.0f;
    bool _autoAttenuated = false;
};

}  // namespace eng
