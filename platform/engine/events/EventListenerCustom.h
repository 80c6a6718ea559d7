/*
 * Ties one callback to an event name, which is handed to the base class as the listener ID.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/events/EventListener.h"

namespace eng {

class EventCustom;

class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    static EventListenerCustom* create(const std::string& eventName, const Callback& callback);
    ~EventListenerCustom() override;

    // An empty std::function converts to false, so a listener created without a callback reports
    // that it cannot be registered.
    bool checkAvailable() const override { return static_cast<bool>(_callback); }
    void onEvent(EventCustom* event);

private:
    EventListenerCustom(const std::string& eventName, const Callback& callback);

    Callback _callback;
};

}  // namespace eng
