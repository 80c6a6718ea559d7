#include "zubCore/ui/controls/CustomListView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FinishCreate.h"

namespace qz {

CustomListView* CustomListView::create() {
    auto* view = new CustomListView();
    return eng::finishCreate(view, view->init());
}

float CustomListView::pagingDuration(float distance) {
    return distance > 0.0f ? std::pow(distance, 1.0f / 8.0f) / 7.0f : 0.0f;
}

eng::Vec2 CustomListView::flingDestination(const eng::Vec2& from, const eng::Vec2& velocity) const {
    const eng::Vec2 free = eng::UIListView::flingDestination(from, velocity);
    const int count = static_cast<int>(getItems().size());
    if (count == 0) return free;
    const eng::Vec2 middle = eng::Vec2::ANCHOR_MIDDLE;
    const int start = closestIndexAt(from, middle, middle);
    const int end = closestIndexAt(free, middle, middle);
    const int limited = std::clamp(end, std::max(0, start - MAX_FLING_ITEMS), std::min(count - 1, start + MAX_FLING_ITEMS));
    if (limited == end) return free;
    return destinationFrom(from, static_cast<size_t>(limited), middle, middle);
}

}  // namespace qz
