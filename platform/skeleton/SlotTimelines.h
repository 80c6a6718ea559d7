#pragma once

#include <string>
#include <vector>

#include "skeleton/CurveTimeline.h"

namespace skel {

// The slot timelines.
class ColorTimeline : public CurveTimeline {
public:
    ColorTimeline(int frameCount, int slotIndex) : CurveTimeline(TimelineKind::Color, slotIndex, frameCount, 4) {}
    void apply(Skeleton& skeleton, float time) const override;
};

// Light colour (four values) then dark colour (three).
class TwoColorTimeline : public CurveTimeline {
public:
    TwoColorTimeline(int frameCount, int slotIndex) : CurveTimeline(TimelineKind::TwoColor, slotIndex, frameCount, 7) {}
    void apply(Skeleton& skeleton, float time) const override;
};

// Always stepped; an empty name clears the slot.
class AttachmentTimeline : public Timeline {
public:
    AttachmentTimeline(int frameCount, int slotIndex);
    void setFrame(int frame, float time, const std::string& name);
    float getDuration() const override { return _times.empty() ? 0.0f : _times.back(); }
    void apply(Skeleton& skeleton, float time) const override;

private:
    std::vector<float> _times;
    std::vector<std::string> _names;
};

}  // namespace skel
