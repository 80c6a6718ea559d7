#include "zubCore/ui/controls/UIListView.h"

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
    manager->registerUIRefreshFunctionWithName(UIListViewPauseScrollEventSTR, this, [this] { _scrollCheckPaused = true; });
    manager->registerUIRefreshFunctionWithName(UIListViewResumeScrollEventSTR, this, [this] { _scrollCheckPaused = false; });
    return true;
}

void UIListView::setContentSize(const eng::Size& size) {
    UIBase::setContentSize(size);
    if (_list) _list->setContentSize(size);
}

void UIListView::pushBackCustomItem(eng::Node* item) { _list->pushBackCustomItem(item); }
void UIListView::removeAllItems() { _list->removeAllItems(); }
eng::Layout* UIListView::getInnerContainer() const { return _list->getInnerContainer(); }
void UIListView::forceDoLayout() { _list->forceDoLayout(); }
void UIListView::jumpToItem(size_t index, const eng::Vec2& ratio, const eng::Vec2& anchor) {
    _list->jumpToItem(index, ratio, anchor);
}
void UIListView::scrollToItem(size_t index, float seconds, const eng::Vec2& ratio, const eng::Vec2& anchor) {
    _list->scrollToItem(index, seconds, ratio, anchor);
}
void UIListView::jumpToPercent(float percent) { _list->jumpToPercent(percent); }

}  // namespace qz
