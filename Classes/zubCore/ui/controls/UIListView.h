#pragma once

#include "zubCore/ui/UIBase.h"

namespace eng {
class Layout;
class Node;
class UIListView;
}  // namespace eng

namespace qz {

// A list of items on the engine's list view, filling the control. Fields: 2 direction
// (0 vertical, 1 horizontal), 3 gap between items, 4 background picture.
class UIListView : public UIBase {
public:
    static constexpr size_t FIELD_DIRECTION = 2;
    static constexpr size_t FIELD_MARGIN = 3;
    static constexpr size_t FIELD_BACKGROUND = 4;
    // Refresh events on which list views pause and resume their scroll checks.
    static constexpr const char* UIListViewPauseScrollEventSTR = "UIListView_PauseScrollCheck";
    static constexpr const char* UIListViewResumeScrollEventSTR = "UIListView_ResumeScrollCheck";

    using UIBase::UIBase;
    static UIListView* create(const std::string& formName, const std::string& elementName,
                              const UISourceControlData& data);
    bool init() override;

    void pushBackCustomItem(eng::Node* item);
    void removeAllItems();
    eng::Layout* getInnerContainer() const;
    void forceDoLayout();
    void jumpToItem(size_t index, const eng::Vec2& positionRatioInView, const eng::Vec2& itemAnchor);
    void scrollToItem(size_t index, float seconds, const eng::Vec2& positionRatioInView, const eng::Vec2& itemAnchor);
    void jumpToPercent(float percent);
    eng::UIListView* getListView() const { return _list; }
    bool isScrollCheckPaused() const { return _scrollCheckPaused; }
    void setContentSize(const eng::Size& size) override;

private:
    eng::UIListView* _list = nullptr;
    bool _scrollCheckPaused = false;
};

}  // namespace qz
