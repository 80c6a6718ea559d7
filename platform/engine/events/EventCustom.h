#pragma once

#include <string>

#include "engine/events/Event.h"

namespace eng {

// An event known by its name, with an untyped pointer for the sender's data.
// Subclasses add their own fields; handlers find them with dynamic_cast.
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName);
    ~EventCustom() override;

    const std::string& getEventName() const { return _eventName; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

private:
    std::string _eventName;
    void* _userData = nullptr;
};

}  // namespace eng
