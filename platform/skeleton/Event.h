#pragma once

#include <string>

namespace skel {

struct EventData;

// One keyed firing of an event, with the key's own values.
struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float volume = 1, balance = 0;
};

}  // namespace skel
