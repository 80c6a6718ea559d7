#pragma once

#include <memory>
#include <vector>

#include "skeleton/Event.h"
#include "skeleton/Timeline.h"

namespace skel {

// Keyed events in time order; poses nothing, the animation state fires them.
class EventTimeline : public Timeline {
public:
    EventTimeline() : Timeline(TimelineKind::Event, 0) {}
    void addEvent(std::unique_ptr<Event> event);
    const std::vector<std::unique_ptr<Event>>& getEvents() const { return _events; }
    float getDuration() const override { return _events.empty() ? 0.0f : _events.back()->time; }
    // The events with from < time <= to, in key order.
    void collect(float from, float to, std::vector<const Event*>& out) const;

private:
    std::vector<std::unique_ptr<Event>> _events;
};

}  // namespace skel
