#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "skeleton/Event.h"
#include "skeleton/Timeline.h"

namespace skel {

class Skeleton;

class Animation {
public:
    Animation(std::string name, float duration) : _name(std::move(name)), _duration(duration) {}

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

    std::vector<std::unique_ptr<Timeline>>& getTimelines() { return _timelines; }
    const std::vector<std::unique_ptr<Timeline>>& getTimelines() const { return _timelines; }
    std::multiset<int>& getTimelineIds() { return _ids; }
    void addTimeline(std::unique_ptr<Timeline> timeline);
    bool hasTimeline(int propertyId) const { return _ids.count(propertyId) > 0; }

    // Poses the skeleton at the time (timelines in order, on whatever pose it has).
    void apply(Skeleton& skeleton, float time) const;
    // The keyed events with from < time <= to, timelines in order.
    void collectEvents(float from, float to, std::vector<const Event*>& out) const;

private:
    std::string _name;
    float _duration;
    std::vector<std::unique_ptr<Timeline>> _timelines;
    std::multiset<int> _ids;
};

}  // namespace skel
