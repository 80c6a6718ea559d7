/*
 * Keeps owned events sorted by time as they are added and gathers those inside a time window.
 */
#include "skeleton/EventTimeline.h"

#include <algorithm>

namespace skel {

void EventTimeline::addEvent(std::unique_ptr<Event> event) {
    const float time = event->time;
    // upper_bound places an event after others of equal time, so events sharing a time keep the
    // order they were added in.
    const auto at = std::upper_bound(_events.begin(), _events.end(), time,
                                     [](float t, const std::unique_ptr<Event>& e) { return t < e->time; });
    _events.insert(at, std::move(event));
}

void EventTimeline::collect(float from, float to, std::vector<const Event*>& out) const {
    for (const auto& e : _events)
        if (e->time > from && e->time <= to) out.push_back(e.get());
}

}  // namespace skel
