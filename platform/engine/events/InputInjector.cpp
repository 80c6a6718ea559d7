/*
 * Turns calls about fingers, keys and typing into events for the dispatcher or text for the input
 * method. A touch begins as a Touch object kept in a map by id, is updated and dispatched on each
 * move, and leaves the map when it ends or is cancelled. The map owns one reference to each touch
 * in it. The queue calls wrap the matching plain call in a lambda for the Director, so both ways
 * share the same rules.
 */
#include "engine/events/InputInjector.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/IMEDelegate.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Director.h"

namespace eng {

InputInjector::InputInjector(EventDispatcher* dispatcher) : _dispatcher(dispatcher) {}

InputInjector::~InputInjector() {
    reset();
}

// The map is emptied before the releases, so the injector already reports no touches while they
// are let go.
void InputInjector::reset() {
    std::map<int, Touch*> touches;
    touches.swap(_touches);
    for (auto& [id, touch] : touches) touch->release();
}

void InputInjector::dispatch(EventTouch::EventCode code, Touch* touch) {
    touch->retain();  // kept through the dispatch even if a handler resets the injector
    {
        // The inner scope destroys the event, which holds a bare pointer, before the touch is
        // released.
        EventTouch event(code, {touch});
        _dispatcher->dispatchEvent(&event);
    }
    touch->release();
}

void InputInjector::touchBegan(int id, const Vec2& location) {
    auto it = _touches.find(id);
    // The old touch is cancelled where it last was, so its delta in that event is zero.
    if (it != _touches.end()) finishTouch(id, it->second->getLocation(), EventTouch::EventCode::CANCELLED);
    auto* touch = new Touch();
    touch->setTouchInfo(id, location);
    // Stored before the dispatch, so a began handler sees the id as down and may end or cancel it.
    _touches[id] = touch;
    dispatch(EventTouch::EventCode::BEGAN, touch);
}

void InputInjector::touchMoved(int id, const Vec2& location) {
    auto it = _touches.find(id);
    if (it == _touches.end()) return;
    Touch* touch = it->second;
    touch->setTouchInfo(id, location);
    dispatch(EventTouch::EventCode::MOVED, touch);
}

void InputInjector::finishTouch(int id, const Vec2& location, EventTouch::EventCode code) {
    auto it = _touches.find(id);
    if (it == _touches.end()) return;
    Touch* touch = it->second;  // the map's reference passes to this call
    // Removed before the dispatch, so handlers of the end or cancel already see the id as up and
    // may begin it again.
    _touches.erase(it);
    touch->setTouchInfo(id, location);
    dispatch(code, touch);
    touch->release();
}

void InputInjector::touchEnded(int id, const Vec2& location) {
    finishTouch(id, location, EventTouch::EventCode::ENDED);
}

void InputInjector::touchCancelled(int id, const Vec2& location) {
    finishTouch(id, location, EventTouch::EventCode::CANCELLED);
}

void InputInjector::tap(int id, const Vec2& location) {
    touchBegan(id, location);
    touchEnded(id, location);
}

// The id and location are copied into the lambda, but the injector is captured by pointer and must
// still exist when the queued call runs. Whether the id is down is decided then, not now.
void InputInjector::queueTouchBegan(int id, const Vec2& location) {
    Director::getInstance()->queueInput([this, id, location] { touchBegan(id, location); });
}

void InputInjector::queueTouchMoved(int id, const Vec2& location) {
    Director::getInstance()->queueInput([this, id, location] { touchMoved(id, location); });
}

void InputInjector::queueTouchEnded(int id, const Vec2& location) {
    Director::getInstance()->queueInput([this, id, location] { touchEnded(id, location); });
}

void InputInjector::queueTouchCancelled(int id, const Vec2& location) {
    Director::getInstance()->queueInput([this, id, location] { touchCancelled(id, location); });
}

void InputInjector::keyPressed(KeyCode code) {
    EventKeyboard event(code, true);
    _dispatcher->dispatchEvent(&event);
}

void InputInjector::keyReleased(KeyCode code) {
    EventKeyboard event(code, false);
    _dispatcher->dispatchEvent(&event);
}

void InputInjector::queueKeyPressed(KeyCode code) {
    Director::getInstance()->queueInput([this, code] { keyPressed(code); });
}

void InputInjector::queueKeyReleased(KeyCode code) {
    Director::getInstance()->queueInput([this, code] { keyReleased(code); });
}

void InputInjector::typeText(const std::string& text) { IMEDispatcher::getInstance()->dispatchInsertText(text); }

void InputInjector::deleteBackward() { IMEDispatcher::getInstance()->dispatchDeleteBackward(); }

void InputInjector::pressReturn() { IMEDispatcher::getInstance()->dispatchInsertText("\n"); }

}  // namespace eng
