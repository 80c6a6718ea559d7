/*
 * Keeps an animation's timelines next to a multiset of their property ids, and poses or collects
 * events by going through them in insertion order.
 */
#include "skeleton/Animation.h"

#include "skeleton/EventTimeline.h"

namespace skel {

void Animation::addTimeline(std::unique_ptr<Timeline> timeline) {
    // Reads the id first, because the move below empties the pointer.
    _ids.insert(timeline->getPropertyId());
    _timelines.push_back(std::move(timeline));
}

void Animation::apply(Skeleton& skeleton, float time) const {
    for (const auto& timeline : _timelines) timeline->apply(skeleton, time);
}

void Animation::collectEvents(float from, float to, std::vector<const Event*>& out) const {
    for (const auto& timeline : _timelines)
        if (timeline->getKind() == TimelineKind::Event)
            static_cast<const EventTimeline&>(*timeline).collect(from, to, out);
}

}  // namespace skel
