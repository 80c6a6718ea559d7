/*
 * Each apply overwrites its target slot's colours or attachment with what its keys give for the
 * time, and leaves the slot untouched when they give nothing.
 */
#include "skeleton/SlotTimelines.h"

#include <algorithm>

#include "skeleton/Skeleton.h"

namespace skel {

void ColorTimeline::apply(Skeleton& skeleton, float time) const {
    float v[4];
    if (!valuesAt(time, v)) return;
    skeleton.getSlots()[getTarget()]->color = Color{v[0], v[1], v[2], v[3]};
}

void TwoColorTimeline::apply(Skeleton& skeleton, float time) const {
    float v[7];
    if (!valuesAt(time, v)) return;
    Slot& slot = *skeleton.getSlots()[getTarget()];
    slot.color = Color{v[0], v[1], v[2], v[3]};
    // Only seven values are keyed, so dark alpha is fixed at 1.
    slot.dark = Color{v[4], v[5], v[6], 1.0f};
}

AttachmentTimeline::AttachmentTimeline(int frameCount, int slotIndex)
    : Timeline(TimelineKind::Attachment, slotIndex), _times(frameCount, 0.0f), _names(frameCount) {}

void AttachmentTimeline::setFrame(int frame, float time, const std::string& name) {
    _times[frame] = time;
    _names[frame] = name;
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time) const {
    if (_times.empty() || time < _times.front()) return;
    // Steps back from the first key later than the time, so times must ascend: keys 0, 0.5, 1 at
    // 0.5 give index 1. The early return prevents -1.
    const auto frame = std::upper_bound(_times.begin(), _times.end(), time) - _times.begin() - 1;
    const std::string& name = _names[frame];
    skeleton.getSlots()[getTarget()]->attachment = name.empty() ? nullptr : skeleton.getAttachment(getTarget(), name);
}

}  // namespace skel
