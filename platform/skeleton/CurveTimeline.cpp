/*
 * Stores keyed values in flat arrays and interpolates between them. Frames are allocated at
 * construction and filled by index, and their times must ascend, since the lookup is a binary
 * search.
 */
#include "skeleton/CurveTimeline.h"

#include <algorithm>

namespace skel {

CurveTimeline::CurveTimeline(TimelineKind kind, int target, int frameCount, int valueCount)
    : Timeline(kind, target), _valueCount(valueCount), _times(frameCount, 0.0f),
      _values(static_cast<size_t>(frameCount) * valueCount, 0.0f), _stepped(frameCount, false) {}

void CurveTimeline::setFrameValues(int frame, float time, const float* values) {
    _times[frame] = time;
    std::copy(values, values + _valueCount, _values.begin() + static_cast<long>(frame) * _valueCount);
}

float CurveTimeline::getDuration() const { return _times.empty() ? 0.0f : _times.back(); }

bool CurveTimeline::valuesAt(float time, float* out) const {
    if (_times.empty() || time < _times.front()) return false;
    // Finds the first frame later than the time, so at a key's exact time that key already
    // applies.
    const auto next = std::upper_bound(_times.begin(), _times.end(), time) - _times.begin();
    const auto frame = next - 1;
    const float* from = &_values[frame * _valueCount];
    // Past the last frame its values hold.
    if (next == getFrameCount() || _stepped[frame]) {
        std::copy(from, from + _valueCount, out);
        return true;
    }
    const float* to = &_values[next * _valueCount];
    const float span = _times[next] - _times[frame];
    const float t = span > 0 ? (time - _times[frame]) / span : 1.0f;
    // Frames at 0 and 2 holding 10 and 20 give, at time 0.5, t = 0.25 and a value of 12.5.
    for (int i = 0; i < _valueCount; ++i) out[i] = from[i] + (to[i] - from[i]) * t;
    return true;
}

}  // namespace skel
