#pragma once

#include <map>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventTouch.h"

namespace eng {

class EventDispatcher;
class Touch;

// Hands touches and keys to the dispatcher as the host's input would, at world positions.
// The plain calls dispatch at once; the queue* calls go through Director::queueInput and are
// delivered at the start of the next frame, before the scheduler's pass.
// A touch id is down from began to ended or cancelled; moves and ends of an id that is not
// down are ignored, and a began for an id still down first cancels the old touch.
class InputInjector {
public:
    explicit InputInjector(EventDispatcher* dispatcher);
    ~InputInjector();
    InputInjector(const InputInjector&) = delete;
    InputInjector& operator=(const InputInjector&) = delete;

    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id, const Vec2& location);
    // A press and release at one point, in one call.
    void tap(int id, const Vec2& location);

    void queueTouchBegan(int id, const Vec2& location);
    void queueTouchMoved(int id, const Vec2& location);
    void queueTouchEnded(int id, const Vec2& location);
    void queueTouchCancelled(int id, const Vec2& location);

    void keyPressed(KeyCode code);
    void keyReleased(KeyCode code);
    void queueKeyPressed(KeyCode code);
    void queueKeyReleased(KeyCode code);

    // Typing into whatever the input method serves; return is "\n".
    void typeText(const std::string& text);
    void deleteBackward();
    void pressReturn();

    bool isTouchDown(int id) const { return _touches.count(id) > 0; }
    size_t getActiveTouchCount() const { return _touches.size(); }
    // Forgets the touches in flight without telling anyone.
    void reset();

private:
    void finishTouch(int id, const Vec2& location, EventTouch::EventCode code);
    void dispatch(EventTouch::EventCode code, Touch* touch);

    EventDispatcher* _dispatcher;
    std::map<int, Touch*> _touches;
};

}  // namespace eng
