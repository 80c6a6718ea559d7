#pragma once

#include <functional>

#include "engine/nodes/Node.h"

namespace eng {

class Event;
class EventListenerTouchOneByOne;
class Touch;

// A node that takes touches. With touch on, a one-by-one listener bound to this node claims a
// touch that begins inside the widget's box (0, 0, content size, in its own space), while every
// ancestor is visible and the point lies inside every clipping ancestor, so a touch outside a
// clipped layout reaches none of its children. Swallowing is on by default.
//
// The touch callback hears BEGAN, MOVED and ENDED for a claimed touch; a touch that ends outside
// the box, or is cancelled, ends with CANCELED. Each phase is also handed up to the nearest
// widget ancestor (interceptTouchEvent), so a scroll view scrolls when a drag starts on one of
// its items.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    static Widget* create();
    ~Widget() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchListener != nullptr; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    // Off: the phases are not handed to the ancestors.
    void setPropagateTouchEvents(bool propagate) { _propagateTouches = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouches; }
    void addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }

    // Whether a world point is inside the box.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether a world point is inside every clipping ancestor.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // Whether this widget clips its children to its box.
    virtual bool clipsChildren() const { return false; }

    // Still inside the box since the touch began.
    bool isHighlighted() const { return _highlighted; }
    void setHighlighted(bool highlighted) { _highlighted = highlighted; }
    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // A descendant's touch phase; the default hands it further up.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

protected:
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    void fireTouchEvent(TouchEventType type);
    // The nearest ancestor that is a widget, or none.
    Widget* getWidgetParent() const;

private:
    bool isShownAlongTheWay() const;

    EventListenerTouchOneByOne* _touchListener = nullptr;
    bool _swallowTouches = true;
    bool _propagateTouches = true;
    bool _highlighted = false;
    Vec2 _touchBeganPosition, _touchMovePosition, _touchEndPosition;
    TouchCallback _touchCallback;
};

}  // namespace eng
