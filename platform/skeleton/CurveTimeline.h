#pragma once

#include <vector>

#include "skeleton/Timeline.h"

namespace skel {

// Frames of a time and a fixed count of values; a stepped frame holds its values to the next
// frame, every other frame is linear to the next.
class CurveTimeline : public Timeline {
public:
    CurveTimeline(TimelineKind kind, int target, int frameCount, int valueCount);

    int getFrameCount() const { return static_cast<int>(_times.size()); }
    float getFrameTime(int frame) const { return _times[frame]; }
    void setFrameValues(int frame, float time, const float* values);
    void setStepped(int frame) { _stepped[frame] = true; }
    float getDuration() const override;

protected:
    // The values at the time; false before the first frame (the setup pose holds).
    bool valuesAt(float time, float* out) const;

private:
    int _valueCount;
    std::vector<float> _times;
    std::vector<float> _values;
    std::vector<bool> _stepped;
};

}  // namespace skel
