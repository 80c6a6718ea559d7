/*
 * Creates touch listeners on one shared channel and keeps, per listener, the ids of the touches it
 * has claimed.
 */
#include "engine/events/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace eng {

const char* const EventListenerTouchOneByOne::LISTENER_ID = "__touch_one_by_one";

EventListenerTouchOneByOne::EventListenerTouchOneByOne()
    : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne() = default;

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::hasClaimed(int touchId) const {
    return std::find(_claimedTouches.begin(), _claimedTouches.end(), touchId) != _claimedTouches.end();
}

// Adding an id twice is a no-op, so the list holds each id at most once.
void EventListenerTouchOneByOne::claim(int touchId) {
    if (!hasClaimed(touchId)) _claimedTouches.push_back(touchId);
}

// An id that was not claimed leaves the list as it is.
void EventListenerTouchOneByOne::dropClaim(int touchId) {
    _claimedTouches.erase(std::remove(_claimedTouches.begin(), _claimedTouches.end(), touchId),
                          _claimedTouches.end());
}

}  // namespace eng
