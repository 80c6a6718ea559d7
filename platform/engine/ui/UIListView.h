#pragma once

#include <vector>

#include "engine/ui/UIScrollView.h"

namespace eng {

// A scroll view that lays its items end to end along its direction (vertical: the first item at
// the top; horizontal: the first at the left), items margin apart, each centred across; the
// container is never smaller than the view. Adding or removing items asks for a layout, which
// runs before the next visit, at forceDoLayout, or when a query needs the positions.
//
// Positions in the view are ratios of its size ((0, 0) bottom-left, (1, 1) top-right) and points
// of an item are anchors of its box, so (0.5, 0.5) and (0.5, 0.5) put an item's centre at the
// view's centre. With snapping on, a release comes to rest with the item nearest the centre
// centred; past the ends only when allowed. Snapping scrolls take the scroll duration unless a
// subclass times them otherwise.
class UIListView : public UIScrollView {
public:
    enum class Magnetic { NONE, CENTER };
    static constexpr float DEFAULT_SCROLL_DURATION = 0.2f;

    static UIListView* create();
    static UIListView* create(const Size& size, Direction direction = Direction::VERTICAL);
    ~UIListView() override;

    // Only vertical or horizontal; anything else is taken as vertical.
    void setDirection(Direction direction) override;

    void pushBackCustomItem(Node* item);
    // An index past the end appends.
    void insertCustomItem(Node* item, size_t index);
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();
    Node* getItem(size_t index) const;
    const std::vector<Node*>& getItems() const { return _items; }
    // The item's index, -1 when it is not an item of this list.
    int getIndex(const Node* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return _itemsMargin; }

    void jumpToItem(size_t index, const Vec2& positionRatioInView, const Vec2& itemAnchor);
    void scrollToItem(size_t index, float seconds, const Vec2& positionRatioInView, const Vec2& itemAnchor,
                      bool attenuated = true);
    // The container position that puts the item's anchor at the ratio of the view, along the
    // list's direction, out of bounds or not; the current position for an unknown index.
    Vec2 getItemDestination(size_t index, const Vec2& positionRatioInView, const Vec2& itemAnchor);
    // The item whose anchor lies nearest the ratio of the view (the first of equals); none when
    // the list is empty.
    Node* getClosestItemToPositionInCurrentView(const Vec2& positionRatioInView, const Vec2& itemAnchor);
    Node* getCenterItemInCurrentView();
    // 0 is the first item's end.
    void jumpToPercent(float percent);

    void setMagneticType(Magnetic type) { _magnetic = type; }
    Magnetic getMagneticType() const { return _magnetic; }
    void setMagneticAllowedOutOfBoundary(bool allowed) { _magneticOutOfBounds = allowed; }
    bool isMagneticAllowedOutOfBoundary() const { return _magneticOutOfBounds; }
    void setScrollDuration(float seconds) { _scrollDuration = seconds; }
    float getScrollDuration() const { return _scrollDuration; }

protected:
    void layoutChildren() override;
    float autoScrollDuration(float distance) const override;
    Vec2 releaseDestination(const Vec2& restingAt) const override;
    bool allowsRestOutOfBounds() const override;

    // The item's anchor in the container's space.
    static Vec2 itemPoint(const Node* item, const Vec2& itemAnchor);
    // The index of the item nearest the ratio with the container at a position; -1 when empty.
    int closestIndexAt(const Vec2& containerPosition, const Vec2& positionRatioInView, const Vec2& itemAnchor) const;
    // The container position, from base across the direction, that puts the item's anchor at the
    // ratio; base itself for an unknown index.
    Vec2 destinationFrom(const Vec2& base, size_t index, const Vec2& positionRatioInView,
                         const Vec2& itemAnchor) const;
    bool isVertical() const { return getDirection() != Direction::HORIZONTAL; }

private:
    std::vector<Node*> _items;
    float _itemsMargin = 0.0f;
    Magnetic _magnetic = Magnetic::NONE;
    bool _magneticOutOfBounds = false;
    float _scrollDuration = DEFAULT_SCROLL_DURATION;
};

}  // namespace eng
