/*
 * Maps played time into the animation's range, wrapping loops and clamping otherwise.
 */
#include "skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace skel {

float TrackEntry::getAnimationTime() const {
    const float duration = animationEnd - animationStart;
    if (loop && duration > 0) {
        float t = std::fmod(trackTime, duration);
        // fmod keeps the sign: -0.25 in a one-second loop becomes 0.75.
        if (t < 0) t += duration;
        return animationStart + t;
    }
    return std::min(std::max(animationStart + trackTime, animationStart), animationEnd);
}

}  // namespace skel
