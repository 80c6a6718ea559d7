/*
 * Creates autoreleased keyboard listeners that share one listener ID, so they all sit on a single
 * channel whatever key they care about.
 */
#include "engine/events/EventListenerKeyboard.h"

namespace eng {

const char* const EventListenerKeyboard::LISTENER_ID = "__keyboard";

EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::KEYBOARD, LISTENER_ID) {}

EventListenerKeyboard::~EventListenerKeyboard() = default;

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

}  // namespace eng
