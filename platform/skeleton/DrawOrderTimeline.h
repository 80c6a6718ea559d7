#pragma once

#include <vector>

#include "skeleton/Timeline.h"

namespace skel {

// Each key is the slot indices in draw order, or empty for the setup order.
class DrawOrderTimeline : public Timeline {
public:
    explicit DrawOrderTimeline(int frameCount) : Timeline(TimelineKind::DrawOrder, 0), _times(frameCount), _orders(frameCount) {}
    void setFrame(int frame, float time, std::vector<int> order);
    float getDuration() const override { return _times.empty() ? 0.0f : _times.back(); }
    void apply(Skeleton& skeleton, float time) const override;

private:
    std::vector<float> _times;
    std::vector<std::vector<int>> _orders;
};

}  // namespace skel
