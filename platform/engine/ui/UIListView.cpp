/*
 * Keeps an ordered array of retained items in the scroll view's container and turns item indices
 * into container positions. Edits to the array only ask for a layout; layoutChildren later sizes
 * the container and places the items, so methods that need positions run doLayout first. Jumps,
 * scrolls and snapping share destinationFrom, while closestIndexAt answers the reverse question of
 * which item lies at a point. The base class runs drags and timed scrolls and calls the overrides
 * at the end to learn where a release stops and how long it takes.
 */
#include "engine/ui/UIListView.h"

#include <cmath>

#include "engine/base/FinishCreate.h"

namespace eng {

UIListView* UIListView::create() {
    return createWithInit<UIListView>();
}

UIListView* UIListView::create(const Size& size, Direction direction) {
    UIListView* list = create();
    if (!list) return nullptr;
    list->setDirection(direction);
    list->setContentSize(size);
    return list;
}

UIListView::~UIListView() {
    for (Node* item : _items) item->release();
}

void UIListView::setDirection(Direction direction) {
    UIScrollView::setDirection(direction == Direction::HORIZONTAL ? direction : Direction::VERTICAL);
    requestDoLayout();
}

void UIListView::pushBackCustomItem(Node* item) {
    insertCustomItem(item, _items.size());
}

void UIListView::insertCustomItem(Node* item, size_t index) {
    // The index test also catches an item that was detached from its parent but is still in the
    // array, which would otherwise be listed twice.
    if (!item || item->getParent() || getIndex(item) >= 0) return;
    // The array holds its own reference, given back in removeItem or the destructor.
    item->retain();
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, _items.size())), item);
    addChild(item);
    requestDoLayout();
}

void UIListView::removeItem(size_t index) {
    if (index >= _items.size()) return;
    Node* item = _items[index];
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    // Detach before release: the array's reference keeps the item alive until its parent has let
    // go of it.
    item->removeFromParent();
    item->release();
    requestDoLayout();
}

void UIListView::removeLastItem() {
    if (!_items.empty()) removeItem(_items.size() - 1);
}

void UIListView::removeAllItems() {
    while (!_items.empty()) removeLastItem();
}

Node* UIListView::getItem(size_t index) const {
    return index < _items.size() ? _items[index] : nullptr;
}

int UIListView::getIndex(const Node* item) const {
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i] == item) return static_cast<int>(i);
    return -1;
}

void UIListView::setItemsMargin(float margin) {
    _itemsMargin = margin;
    requestDoLayout();
}

// Sums the lengths to size the container, then places the items from the leading edge. Vertical,
// view height 100, items 40 and 30 high, margin 10: the length is 80, the container stays 100, and
// the items' bottoms land at 60 and 20.
void UIListView::layoutChildren() {
    const bool vertical = isVertical();
    float length = 0.0f;
    for (const Node* item : _items) {
        const Size size = item->getBoundingBox().size;
        length += vertical ? size.height : size.width;
    }
    // The size is unsigned, so without the test an empty list would wrap around at minus one.
    if (!_items.empty()) length += _itemsMargin * static_cast<float>(_items.size() - 1);
    setInnerContainerSize(vertical ? Size(_contentSize.width, length) : Size(length, _contentSize.height));
    // Read back rather than reusing length, because the container may have been raised to the
    // view's size.
    const Size inner = getInnerContainerSize();
    float along = vertical ? inner.height : 0.0f;  // the leading edge of the next item
    for (Node* item : _items) {
        const Rect box = item->getBoundingBox();
        Vec2 origin;
        if (vertical) {
            along -= box.size.height;
            origin = Vec2((inner.width - box.size.width) / 2.0f, along);
            along -= _itemsMargin;
        } else {
            origin = Vec2(along, (inner.height - box.size.height) / 2.0f);
            along += box.size.width + _itemsMargin;
        }
        // Shifts by the gap between the wanted and the present box corner, so the item's own
        // anchor point needs no special case.
        item->setPosition(item->getPosition() + origin - box.origin);
    }
}

Vec2 UIListView::itemPoint(const Node* item, const Vec2& itemAnchor) {
    const Rect box = item->getBoundingBox();
    return box.origin + Vec2(box.size.width * itemAnchor.x, box.size.height * itemAnchor.y);
}

// Solves container + item point = target for the container. With a view 100 high, ratio 0.5 and an
// item centre at y 250, the result is 50 - 250 = -200.
Vec2 UIListView::destinationFrom(const Vec2& base, size_t index, const Vec2& positionRatioInView,
                                 const Vec2& itemAnchor) const {
    if (index >= _items.size()) return base;
    const Vec2 target(_contentSize.width * positionRatioInView.x, _contentSize.height * positionRatioInView.y);
    const Vec2 to = target - itemPoint(_items[index], itemAnchor);
    return isVertical() ? Vec2(base.x, to.y) : Vec2(to.x, base.y);
}

// Takes the container position as a parameter so that a release can be judged by where it would
// end, before the container gets there.
int UIListView::closestIndexAt(const Vec2& containerPosition, const Vec2& positionRatioInView,
                               const Vec2& itemAnchor) const {
    const Vec2 target(_contentSize.width * positionRatioInView.x, _contentSize.height * positionRatioInView.y);
    int best = -1;
    float bestDistance = 0.0f;
    for (size_t i = 0; i < _items.size(); ++i) {
        const Vec2 at = containerPosition + itemPoint(_items[i], itemAnchor);
        const float distance = std::fabs(isVertical() ? at.y - target.y : at.x - target.x);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

Vec2 UIListView::getItemDestination(size_t index, const Vec2& positionRatioInView, const Vec2& itemAnchor) {
    doLayout();
    return destinationFrom(getInnerContainerPosition(), index, positionRatioInView, itemAnchor);
}

void UIListView::jumpToItem(size_t index, const Vec2& positionRatioInView, const Vec2& itemAnchor) {
    if (index >= _items.size()) return;
    stopAutoScroll();
    const Vec2 to = getItemDestination(index, positionRatioInView, itemAnchor);
    // View 100, container 300, first item's centre at 280: centring it asks for -230, which the
    // clamp turns into -200.
    setInnerContainerPosition(allowsRestOutOfBounds() ? to : clampToBounds(to));
}

void UIListView::scrollToItem(size_t index, float seconds, const Vec2& positionRatioInView, const Vec2& itemAnchor,
                              bool attenuated) {
    if (index >= _items.size()) return;
    // The destination is fixed here; a layout during the scroll does not change it.
    const Vec2 to = getItemDestination(index, positionRatioInView, itemAnchor);
    startAutoScrollToDestination(allowsRestOutOfBounds() ? to : clampToBounds(to), seconds, attenuated);
}

Node* UIListView::getClosestItemToPositionInCurrentView(const Vec2& positionRatioInView, const Vec2& itemAnchor) {
    doLayout();
    const int index = closestIndexAt(getInnerContainerPosition(), positionRatioInView, itemAnchor);
    return index < 0 ? nullptr : _items[static_cast<size_t>(index)];
}

Node* UIListView::getCenterItemInCurrentView() {
    return getClosestItemToPositionInCurrentView(Vec2::ANCHOR_MIDDLE, Vec2::ANCHOR_MIDDLE);
}

void UIListView::jumpToPercent(float percent) {
    doLayout();
    if (isVertical())
        jumpToPercentVertical(percent);
    else
        jumpToPercentHorizontal(percent);
}

// With snapping on, the time is the same for every distance, even zero.
float UIListView::autoScrollDuration(float distance) const {
    return _magnetic == Magnetic::NONE ? UIScrollView::autoScrollDuration(distance) : _scrollDuration;
}

Vec2 UIListView::releaseDestination(const Vec2& restingAt) const {
    if (_magnetic == Magnetic::NONE || _items.empty()) return restingAt;
    // Five items 40 high in a view of 100, resting at -75: the second item's centre (140) is
    // nearest to 50, so the release ends at -90.
    const int index = closestIndexAt(restingAt, Vec2::ANCHOR_MIDDLE, Vec2::ANCHOR_MIDDLE);
    return destinationFrom(restingAt, static_cast<size_t>(index), Vec2::ANCHOR_MIDDLE, Vec2::ANCHOR_MIDDLE);
}

bool UIListView::allowsRestOutOfBounds() const {
    return _magnetic != Magnetic::NONE && _magneticOutOfBounds;
}

}  // namespace eng
