/*
 * Keeps keyed slot orders and writes the one in force at a given time into the skeleton's draw
 * order.
 */
#include "skeleton/DrawOrderTimeline.h"

#include <algorithm>

#include "skeleton/Skeleton.h"

namespace skel {

void DrawOrderTimeline::setFrame(int frame, float time, std::vector<int> order) {
    _times[frame] = time;
    _orders[frame] = std::move(order);
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time) const {
    if (_times.empty() || time < _times.front()) return;
    // The last key at or before time: keys at 0, 0.5 and 1 with time 0.5 give 2 - 1 = 1. The
    // search needs ascending key times.
    const auto frame = std::upper_bound(_times.begin(), _times.end(), time) - _times.begin() - 1;
    const auto& order = _orders[frame];
    auto& drawOrder = skeleton.getDrawOrder();
    for (size_t i = 0; i < order.size() && i < drawOrder.size(); ++i)
        drawOrder[i] = skeleton.getSlots()[order[i]].get();
}

}  // namespace skel
