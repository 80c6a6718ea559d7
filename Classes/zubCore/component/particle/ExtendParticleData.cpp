/*
 * Finds an emitter's timelines by type and interpolates their values linearly between keys.
 */
#include "zubCore/component/particle/ExtendParticleData.h"

#include <cmath>

namespace qz {

const ExtendParticleData::TimeLine* ExtendParticleData::getTimeLineByType(TimeLineType type) const {
    const auto found = timelines.find(type);
    return found == timelines.end() ? nullptr : &found->second;
}

float ExtendParticleData::TimeLineChecker::getTimeLineValue(float t, float span) {
    if (timeLine == nullptr || timeLine->keys.empty()) return 0.0f;
    const auto& keys = timeLine->keys;
    const int count = static_cast<int>(keys.size());
    if (count == 1 || (count == 2 && keys[0].second == keys[1].second)) return keys[0].second;
    const float p = span == 0.0f ? 0.0f : t * 100.0f / span;
    // The remembered pair serves while p stays inside it; t of 0 forces a new search, as when a
    // clock restarts.
    const bool cached = t != 0.0f && index >= 1 && index < count && keys[index - 1].first <= p &&
                        p < keys[index].first;
    if (!cached) {
        int i = 0;
        while (i < count && !(keys[i].first > p)) ++i;
        if (i == count) i = count - 1;
        // Before the first key the line through the first two goes on.
        index = i < 1 ? 1 : i;
    }
    const auto& a = keys[index - 1];
    const auto& b = keys[index];
    if (b.first == a.first) return b.second;
    // With keys (0, 0), (50, 1000), (100, 0), t 1 and span 4, p is 25 and the result 500.
    return a.second + (b.second - a.second) * (p - a.first) / (b.first - a.first);
}

}  // namespace qz
