/*
 * Routes added nodes into an engine scroll view and places them by summing their sizes along the
 * scroll axis. initWithSize has to make the engine view first, since addChild puts nodes on the
 * control itself until that view exists. Listed nodes stay retained until the destructor, and each
 * addition lays out the whole list again while autoLayout is set.
 */
#include "zubCore/ui/controls/UIScrollView.h"

#include <algorithm>

#include "engine/base/FinishCreate.h"
#include "engine/render/LayerColor.h"

namespace qz {

UIScrollView* UIScrollView::create(const eng::Size& size, int direction) {
    auto* control = new UIScrollView();
    return eng::finishCreate(control, control->initWithSize(size, direction));
}

UIScrollView::~UIScrollView() {
    for (eng::Node* node : _items) node->release();
}

bool UIScrollView::initWithSize(const eng::Size& size, int direction) {
    if (!UIBase::init()) return false;
    // A value outside 0 to 3, such as 7 or -1, becomes vertical.
    const int kind = direction >= DIRECTION_NONE && direction <= DIRECTION_BOTH ? direction : DIRECTION_VERTICAL;
    _scrollView = eng::UIScrollView::create(size, static_cast<eng::UIScrollView::Direction>(kind));
    if (!_scrollView) return false;
    _scrollView->setInertiaScrollEnabled(true);
    _scrollView->setBounceEnabled(true);
    UIBase::addChild(_scrollView, 0);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setContentSize(size);
    return true;
}

void UIScrollView::setContentSize(const eng::Size& size) {
    UIBase::setContentSize(size);
    if (_scrollView) _scrollView->setContentSize(size);
}

void UIScrollView::addChild(eng::Node* node) { addChild(node, DEFAULT_CHILD_Z); }

void UIScrollView::addChild(eng::Node* node, int localZOrder) {
    if (!node) return;
    // The view itself and the control's touch cover stand on the control.
    if (!_scrollView || node == _scrollView || node == getTouchHideLayer()) {
        UIBase::addChild(node, localZOrder);
        return;
    }
    _scrollView->addChild(node, localZOrder);
    // A node added again is neither listed nor retained twice, which matches the single release in
    // the destructor.
    if (std::find(_items.begin(), _items.end(), node) == _items.end()) {
        node->retain();
        _items.push_back(node);
    }
    if (autoLayout) layoutItems();
}

void UIScrollView::layoutItems() {
    if (!autoLayout || !_scrollView) return;
    // DIRECTION_BOTH and DIRECTION_NONE are laid out as a column too.
    const bool vertical = _scrollView->getDirection() != eng::UIScrollView::Direction::HORIZONTAL;
    float total = 0;
    for (eng::Node* node : _items) {
        const eng::Size& size = node->getContentSize();
        total += vertical ? size.height : size.width;
    }
    const eng::Size view = getContentSize();
    // Content never gets smaller than the view: heights of 100, 150 and 200 in a view 300 high
    // give 450, while a view 600 high stays at 600.
    const eng::Size inner = vertical ? eng::Size(view.width, std::max(view.height, total))
                                     : eng::Size(std::max(view.width, total), view.height);
    _scrollView->setInnerContainerSize(inner);
    float along = 0;
    for (eng::Node* node : _items) {
        const eng::Size& size = node->getContentSize();
        const eng::Vec2& anchor = node->getAnchorPoint();
        if (vertical) {
            // y grows upwards, so the column is measured down from the top. With an inner height
            // of 450 and anchors at 0.5, an item 100 high stands at 450 - 0 - 50 = 400 and the
            // next, 150 high, at 450 - 100 - 75 = 275.
            node->setPosition(eng::Vec2(size.width * anchor.x, inner.height - along - size.height * (1 - anchor.y)));
            along += size.height;
        } else {
            node->setPosition(eng::Vec2(along + size.width * anchor.x, inner.height - size.height * (1 - anchor.y)));
            along += size.width;
        }
    }
}

void UIScrollView::setTouchEnable(bool enable) {
    UIBase::setTouchEnable(enable);
    if (_scrollView) _scrollView->setTouchEnabled(enable);
}

}  // namespace qz
