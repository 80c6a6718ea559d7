/*
 * Carries separate press and release handlers for the keyboard channel.
 */
#pragma once

#include <functional>

#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListener.h"

namespace eng {

class EventListenerKeyboard : public EventListener {
public:
    static const char* const LISTENER_ID;

    static EventListenerKeyboard* create();
    ~EventListenerKeyboard() override;

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    // One handler is enough, so a caller must test each before use: calling an empty std::function
    // throws.
    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

private:
    EventListenerKeyboard();
};

}  // namespace eng
