/*
 * Wraps the engine's list view, which init creates at the control's size and most calls go
 * straight to. In pool mode the engine list has no items of its own: a few nodes sit directly in
 * its inner container, which is sized for the full row count. Container moves then lead to
 * placePool, which works out the rows in view, moves the nodes there and calls the updater for
 * changed rows. Row positions come from poolRowTop, measured down from the container's top because
 * y grows upwards.
 */
#include "zubCore/ui/controls/UIListView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FinishCreate.h"
#include "engine/ui/UIListView.h"
#include "zubCore/UIManager.h"

namespace qz {

UIListView* UIListView::create(const std::string& formName, const std::string& elementName,
                               const UISourceControlData& data) {
    auto* control = new UIListView(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIListView::init() {
    if (!UIBase::init()) return false;
    setPicture(fieldText(FIELD_BACKGROUND));
    const auto direction = fieldInt(FIELD_DIRECTION, 0) == 1 ? eng::UIScrollView::Direction::HORIZONTAL
                                                              : eng::UIScrollView::Direction::VERTICAL;
    _list = eng::UIListView::create(getContentSize(), direction);
    if (_list == nullptr) return false;
    _list->setItemsMargin(fieldFloat(FIELD_MARGIN, 0.0f));
    addChild(_list);
    UIManager* manager = UIManager::getInstance();
    // Both callbacks only flip the flag that isScrollCheckPaused reports; the list itself keeps
    // scrolling.
    manager->registerUIRefreshFunctionWithName(UIListViewPauseScrollEventSTR, this, [this] { _scrollCheckPaused = true; });
    manager->registerUIRefreshFunctionWithName(UIListViewResumeScrollEventSTR, this, [this] { _scrollCheckPaused = false; });
    return true;
}

void UIListView::setContentSize(const eng::Size& size) {
    UIBase::setContentSize(size);
    // _list is null until init has created it, so an earlier size change reaches only the base.
    if (_list) _list->setContentSize(size);
}

void UIListView::pushBackCustomItem(eng::Node* item) { _list->pushBackCustomItem(item); }
void UIListView::removeAllItems() { _list->removeAllItems(); }
eng::Layout* UIListView::getInnerContainer() const { return _list->getInnerContainer(); }
void UIListView::forceDoLayout() { _list->forceDoLayout(); }
void UIListView::jumpToItem(size_t index, const eng::Vec2& ratio, const eng::Vec2& anchor) {
    if (!_pool) return _list->jumpToItem(index, ratio, anchor);
    // The y of the row's anchor point inside the container. The container is then shifted so that
    // this point lands at ratio.y of the view height. With 10 rows of 50, gap 10 and a view of
    // 200, the container is 590 high and row 3 has its top at 410; ratio and anchor 1 give a
    // container y of 200 - 410 = -210.
    const float itemPoint = poolRowTop(static_cast<int>(index)) - _poolRow * (1.0f - anchor.y);
    const eng::Vec2 at(_list->getInnerContainerPosition().x, ratio.y * _list->getContentSize().height - itemPoint);
    _list->setInnerContainerPosition(_list->clampToBounds(at));
    placePool(false);
}
void UIListView::scrollToItem(size_t index, float seconds, const eng::Vec2& ratio, const eng::Vec2& anchor) {
    _list->scrollToItem(index, seconds, ratio, anchor);
}
void UIListView::jumpToPercent(float percent) { _list->jumpToPercent(percent); }

void UIListView::dropPool() {
    for (eng::Node* node : _pooled) node->removeFromParent();
    _pooled.clear();
    _pooledIndex.clear();
    _pool = false;
    _poolTotal = 0;
}

void UIListView::setUseItemPoolMode(bool on, bool fillNow, int pooled, int total, PoolItemMaker maker,
                                    PoolItemUpdater updater, int firstIndex) {
    // Any earlier pool goes first, so a repeated call starts afresh, and a call with on false or
    // no maker just leaves pool mode.
    dropPool();
    if (!on || !maker) return;
    _list->removeAllItems();
    _list->forceDoLayout();
    for (int k = 0; k < pooled; ++k) {
        eng::Node* node = maker();
        if (!node) continue;
        node->setVisible(false);
        _list->getInnerContainer()->addChild(node);
        _pooled.push_back(node);
        // -1 marks the node as being on no row, so the first placement counts as a change and runs
        // the updater.
        _pooledIndex.push_back(-1);
    }
    _pool = true;
    _poolTotal = std::max(0, total);
    _poolUpdater = std::move(updater);
    // The first node's height stands for every row, so the maker must return nodes of equal
    // height.
    _poolRow = _pooled.empty() ? 0.0f : _pooled.front()->getBoundingBox().size.height;
    _poolStride = _poolRow + _list->getItemsMargin();
    // The last row has no gap after it: 10 rows of 50 with gap 10 take 60 * 10 - 10 = 590.
    const float length = _poolTotal > 0 ? _poolStride * static_cast<float>(_poolTotal) - _list->getItemsMargin() : 0.0f;
    const eng::Size view = _list->getContentSize();
    _list->setInnerContainerSize(eng::Size(view.width, std::max(view.height, length)));
    _list->jumpToTop();
    // The listener is added once and kept across pools; its _pool test silences it while pool mode
    // is off.
    if (!_poolListening) {
        _poolListening = true;
        _list->addEventListener([this](eng::Ref*, eng::UIScrollView::EventType type) {
            if (_pool && type == eng::UIScrollView::EventType::CONTAINER_MOVED) placePool(false);
        });
    }
    if (firstIndex > 0) jumpToItem(static_cast<size_t>(firstIndex), eng::Vec2(0.5f, 1.0f), eng::Vec2(0.5f, 1.0f));
    if (fillNow) placePool(false);
}

void UIListView::forceRefreshInPoolMode() {
    if (_pool) placePool(true);
}

float UIListView::poolRowTop(int index) const {
    return _list->getInnerContainerSize().height - _poolStride * static_cast<float>(index);
}

void UIListView::placePool(bool refreshAll) {
    const int count = static_cast<int>(_pooled.size());
    if (count == 0 || _poolStride <= 0.0f) return;
    const float height = _list->getInnerContainerSize().height;
    const float viewTop = -_list->getInnerContainerPosition().y + _list->getContentSize().height;
    // Counts the whole strides between the container's top and the view's top: (590 - 410) / 60
    // gives row 3. The clamp below keeps the window inside the rows, so 5 nodes over 10 rows never
    // start past row 5.
    int first = static_cast<int>(std::floor((height - viewTop) / _poolStride));
    first = std::max(0, std::min(first, std::max(0, _poolTotal - count)));
    const float width = _list->getInnerContainerSize().width;
    // With 5 nodes, when first goes from 3 to 4 only node 3 changes, from row 3 to row 8. Adding
    // count before the second modulo is needed because % gives a negative result for a negative k
    // - first.
    for (int k = 0; k < count; ++k) {
        // Node k holds the one row of the window [first, first + count) that is k modulo count,
        // so a node changes rows only when its row leaves the window.
        const int index = first + ((k - first) % count + count) % count;
        eng::Node* node = _pooled[static_cast<size_t>(k)];
        const bool onRow = index < _poolTotal;
        const bool changed = _pooledIndex[static_cast<size_t>(k)] != (onRow ? index : -1);
        _pooledIndex[static_cast<size_t>(k)] = onRow ? index : -1;
        node->setVisible(onRow);
        if (!onRow) continue;
        const eng::Rect box = node->getBoundingBox();
        const eng::Vec2 origin((width - box.size.width) / 2.0f, poolRowTop(index) - box.size.height);
        // Shifts the node by the distance between its present box and the wanted one, which works
        // for any anchor.
        node->setPosition(node->getPosition() + origin - box.origin);
        if ((changed || refreshAll) && _poolUpdater) _poolUpdater(node, index);
    }
}

}  // namespace qz
