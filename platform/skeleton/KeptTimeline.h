/*
 * Holds key times for six kinds of timeline, so that SkeletonJson can count them in an animation's
 * duration; the aliases at the end make a distinct type for each kind.
 */
#pragma once

#include <vector>

#include "skeleton/Timeline.h"

namespace skel {

// Deform and constraint keys: read and kept (key times, id, duration) but posing nothing.
template <TimelineKind K>
class KeptTimeline : public Timeline {
public:
    // SkeletonJson passes a slot index as target for deform keys and a constraint index for the
    // others.
    KeptTimeline(std::vector<float> times, int target) : Timeline(K, target), _times(std::move(times)) {}
    const std::vector<float>& getTimes() const { return _times; }
    // The last key's time counts as the duration, so times must ascend.
    float getDuration() const override { return _times.empty() ? 0.0f : _times.back(); }

private:
    std::vector<float> _times;
};

using DeformTimeline = KeptTimeline<TimelineKind::Deform>;
using IkConstraintTimeline = KeptTimeline<TimelineKind::IkConstraint>;
using TransformConstraintTimeline = KeptTimeline<TimelineKind::TransformConstraint>;
using PathConstraintPositionTimeline = KeptTimeline<TimelineKind::PathPosition>;
using PathConstraintSpacingTimeline = KeptTimeline<TimelineKind::PathSpacing>;
using PathConstraintMixTimeline = KeptTimeline<TimelineKind::PathMix>;

}  // namespace skel
