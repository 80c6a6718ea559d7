#pragma once

#include "engine/ui/UIListView.h"

namespace qz {

// The engine's list view paging one item at a time: a fling moves at most MAX_FLING_ITEMS
// items from the one at the centre, a drag may run OVERSCROLL units past either end, and a
// release takes d^(1/8) / 7 seconds over a distance d, so long and short snaps feel alike.
class CustomListView : public eng::UIListView {
public:
    static constexpr int MAX_FLING_ITEMS = 1;
    static constexpr float OVERSCROLL = 120.0f;

    static CustomListView* create();
    static float pagingDuration(float distance);

protected:
    eng::Vec2 flingDestination(const eng::Vec2& from, const eng::Vec2& velocity) const override;
    float autoScrollDuration(float distance) const override { return pagingDuration(distance); }
    eng::Size overscrollLimit() const override { return eng::Size(OVERSCROLL, OVERSCROLL); }
};

}  // namespace qz
