/*
 * Converts an id and time to and from "id_time" text.
 */
#include "player/TimedRef.h"

#include "app/Tools.h"
#include "os/Clock.h"

// prase overwrites this time, so the stamp lasts only for entries not read from text.
TimedRef::TimedRef() : time(static_cast<int>(sys::time())) {}

void TimedRef::prase(const std::string& text) {
    const std::vector<int> pair = Tools::leadingInts(text, "_", 2);
    id = pair[0];
    time = pair[1];
}

std::string TimedRef::toString() const {
    return std::to_string(id) + "_" + std::to_string(time);
}
