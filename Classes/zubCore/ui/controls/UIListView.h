#pragma once

#include <functional>
#include <vector>

#include "zubCore/ui/UIBase.h"

namespace eng {
class Layout;
class Node;
class UIListView;
}  // namespace eng

namespace qz {

// A list of items on the engine's list view, filling the control. Fields: 2 direction
// (0 vertical, 1 horizontal), 3 gap between items, 4 background picture.
//
// In item-pool mode (vertical lists) the list offers `total` rows but holds only `pooled` nodes,
// which the maker builds once; as the list scrolls each node is placed on a row in view and the
// updater fills it whenever its row changes, so the cost follows the pool, not the row count.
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

    using PoolItemMaker = std::function<eng::Node*()>;
    using PoolItemUpdater = std::function<void(eng::Node* item, int index)>;
    // With fillNow the updater runs for the rows in view at once, else at the first scroll or
    // refresh; the list starts with firstIndex at its top. Off drops the pooled nodes.
    void setUseItemPoolMode(bool on, bool fillNow, int pooled, int total, PoolItemMaker maker,
                            PoolItemUpdater updater, int firstIndex = 0);
    // Runs the updater again for every pooled node on a row.
    void forceRefreshInPoolMode();
    bool isItemPoolMode() const { return _pool; }
    const std::vector<eng::Node*>& getPooledItems() const { return _pooled; }
    // The row a pooled node stands on, -1 for none.
    int getPooledIndex(size_t node) const { return node < _pooledIndex.size() ? _pooledIndex[node] : -1; }
    int getPoolTotal() const { return _poolTotal; }
    eng::UIListView* getListView() const { return _list; }
    bool isScrollCheckPaused() const { return _scrollCheckPaused; }
    void setContentSize(const eng::Size& size) override;

private:
    void dropPool();
    void placePool(bool refreshAll);
    float poolRowTop(int index) const;

    eng::UIListView* _list = nullptr;
    bool _scrollCheckPaused = false;
    bool _pool = false;
    bool _poolListening = false;
    int _poolTotal = 0;
    float _poolRow = 0.0f;
    float _poolStride = 0.0f;
    std::vector<eng::Node*> _pooled;
    std::vector<int> _pooledIndex;
    PoolItemUpdater _poolUpdater;
};

}  // namespace qz
