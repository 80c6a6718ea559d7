#include "engine/events/EventListenerCustom.h"

namespace eng {

EventListenerCustom::EventListenerCustom(const std::string& eventName, const Callback& callback)
    : EventListener(Type::CUSTOM, eventName), _callback(callback) {}

EventListenerCustom::~EventListenerCustom() = default;

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, const Callback& callback) {
    auto* listener = new EventListenerCustom(eventName, callback);
    listener->autorelease();
    return listener;
}

void EventListenerCustom::onEvent(EventCustom* event) {
    // A copy, so the handler may replace or drop this listener while it runs.
    Callback callback = _callback;
    if (callback) callback(event);
}

}  // namespace eng
