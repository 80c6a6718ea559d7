#pragma once

#include <string>

// An id with a Unix time: an entry of the video list and of the map-gift timers.
struct TimedRef {
    // An entry made empty carries the current time.
    TimedRef();
    TimedRef(int id, int time) : id(id), time(time) {}

    int id = 0;
    int time = 0;

    // Reads "id_time"; a missing number reads as 0.
    void prase(const std::string& text);
    std::string toString() const;
};

using VideoRef = TimedRef;
using MapGiftRef = TimedRef;
