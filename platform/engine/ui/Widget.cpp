/*
 * Turns the touches a listener delivers into two streams: with propagation on, a phase goes to the
 * nearest widget ancestor first and then to this widget's own callback. Returning true from
 * onTouchBegan claims the touch. The highlight flag ties the phases together: it is set when the
 * touch begins, can drop while it moves, and at the end chooses between ENDED and CANCELED.
 * Ancestors are told first, so one that clears the flag still changes what the callback hears.
 */
#include "engine/ui/Widget.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"

namespace eng {

Widget* Widget::create() {
    return createWithInit<Widget>();
}

Widget::~Widget() {
    setTouchEnabled(false);
}

void Widget::setTouchEnabled(bool enabled) {
    // Leaving early when nothing changes keeps a second enable from overwriting a retained
    // listener and a second disable from using a null one.
    if (enabled == isTouchEnabled()) return;
    _highlighted = false;
    if (!enabled) {
        getEventDispatcher()->removeEventListener(_touchListener);
        // Balances the retain made on enabling. The null pointer set next is what isTouchEnabled
        // reads as off.
        _touchListener->release();
        _touchListener = nullptr;
        return;
    }
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->retain();
    // Applies the stored flag, so a setSwallowTouches call made while touch was off still counts.
    _touchListener->setSwallowTouches(_swallowTouches);
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return this->onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { this->onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { this->onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { this->onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    // Starts at the parent, so the widget's own box is not tested here. Plain nodes and widgets
    // that do not clip are passed over.
    for (const Node* n = getParent(); n; n = n->getParent()) {
        auto* widget = dynamic_cast<const Widget*>(n);
        if (widget && widget->clipsChildren() && !widget->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::isShownAlongTheWay() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

Widget* Widget::getWidgetParent() const {
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* widget = dynamic_cast<Widget*>(n)) return widget;
    return nullptr;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    const Vec2& at = touch->getLocation();
    if (!isShownAlongTheWay() || !hitTest(at) || !isClippingParentContainsPoint(at)) return false;
    _highlighted = true;
    _touchBeganPosition = _touchMovePosition = at;
    propagateTouchEvent(TouchEventType::BEGAN, touch);
    fireTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    _touchMovePosition = touch->getLocation();
    // An ancestor may have taken the touch over (a scroll view that starts dragging).
    propagateTouchEvent(TouchEventType::MOVED, touch);
    // A lost highlight is not regained by moving back: in a box 100 wide, a drag from x = 50 to
    // 120 and back to 50 stays unhighlighted and ends as CANCELED.
    if (_highlighted) _highlighted = hitTest(_touchMovePosition) && isClippingParentContainsPoint(_touchMovePosition);
    fireTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    _touchEndPosition = touch->getLocation();
    propagateTouchEvent(TouchEventType::ENDED, touch);
    // Worked out after the ancestors were told, since one of them may have cleared the highlight.
    // They hear ENDED even when the callback here gets CANCELED.
    const bool inside = _highlighted && hitTest(_touchEndPosition);
    _highlighted = false;
    fireTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    _touchEndPosition = touch->getLocation();
    _highlighted = false;
    propagateTouchEvent(TouchEventType::CANCELED, touch);
    fireTouchEvent(TouchEventType::CANCELED);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // The sender is passed on unchanged, so an ancestor several levels up still learns which
    // widget was touched.
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    if (!_propagateTouches) return;
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, this, touch);
}

void Widget::fireTouchEvent(TouchEventType type) {
    if (!_touchCallback) return;
    retain();  // the callback may remove this widget
    // Calling a copy lets the callback set another callback on this widget without destroying the
    // function that is running.
    TouchCallback callback = _touchCallback;
    callback(this, type);
    release();
}

}  // namespace eng
