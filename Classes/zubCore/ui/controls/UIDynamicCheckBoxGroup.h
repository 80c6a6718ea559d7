#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "zubCore/ui/UIBase.h"

namespace eng {
class Sprite;
class Texture2D;
}  // namespace eng

namespace qz {

class AniPlayer;
class CustomListView;

// A tab strip with pages: N tabs share the control's width and the selected one is wider. Each
// tab has a background picture (selected, normal or locked), an animated icon, an optional title
// and a tip node for badges; a marker slides under the selected tab. Each tab may own a page, a
// form shown in a list paged by swipes (or, with bTouchScroll off, switched by game actions).
// Touching a tab selects it and scrolls to its page; swiping to a page selects its tab. A locked
// tab shows its own picture and has no page in the list. Fields are listed in
// docs/form-layout.md; a tab count below 1 fails to build.
class UIDynamicCheckBoxGroup : public UIBase {
public:
    // Where setNodeTipIcon puts a badge in its tab: left, middle, right thirds; centre, top, bottom.
    enum TipNodePosType {
        LEFT_CENTER, LEFT_TOP, LEFT_BOTTOM, MIDDLE_CENTER, MIDDLE_TOP, MIDDLE_BOTTOM,
        RIGHT_CENTER, RIGHT_TOP, RIGHT_BOTTOM,
    };

    // One tab: its picture, title, icon and the box that takes its touches (content-node space).
    class DynamicControlNode : public eng::Node {
    public:
        static DynamicControlNode* create();
        eng::Sprite* background = nullptr;
        UIBase* title = nullptr;
        AniPlayer* icon = nullptr;
        int index = 0;
        float selectedScale = 1.0f;
        float normalScale = 1.0f;
        float lockedScale = 1.0f;
        eng::Rect touchRect;
    };

    enum Field : size_t {
        F_COUNT = 2, F_NORMAL_PICTURE = 3, F_SELECTED_PICTURE = 4, F_INITIAL = 5, F_SELECTED_PERCENT = 6,
        F_ICONS = 7, F_ICON_NORMAL_X = 8, F_ICON_NORMAL_Y = 9, F_ICON_SELECTED_X = 10, F_ICON_SELECTED_Y = 11,
        F_ICON_SECONDS = 12, F_ICON_EASE = 13, F_TITLE_KEY = 14, F_TITLE_SOURCE = 15, F_TITLE_X = 16,
        F_TITLE_Y = 17, F_TITLE_SHOW = 18, F_TAB_SECONDS = 19, F_TAB_EASE = 20, F_PAGES = 21,
        F_PAGE_DROP = 22, F_PAGE_Z = 23, F_TOUCH_WHILE_MOVING = 24, F_SELECT_ACTION = 26,
        F_LOCKED_PICTURE = 27, F_LOCKED = 28, F_ICON_LOCKED_X = 29, F_ICON_LOCKED_Y = 30,
        F_MARKER = 31, F_MARKER_EASE = 32, F_SWITCH_ACTIONS = 33,
    };
    enum TitleShow { TITLE_ALWAYS = 0, TITLE_NEVER = 1, TITLE_SELECTED = 2, TITLE_OTHERS = 3 };

    static constexpr int ANIMATION_TAG = 9001;
    static constexpr int PAGE_TAG = 111;
    static constexpr int TIP_Z = 10;
    static constexpr float PAGE_SCROLL_SECONDS = 0.2f;
    static constexpr float LIST_SCROLL_SECONDS = 0.001f;

    static bool bTouchScroll;
    static int designItemWidth;
    static float tipNodeOffsetXInSelect;

    using TabCallback = std::function<void(int tab)>;

    using UIBase::UIBase;
    ~UIDynamicCheckBoxGroup() override;
    // Null when the data give fewer than one tab.
    static UIDynamicCheckBoxGroup* create(const std::string& formName, const std::string& elementName,
                                          const UISourceControlData& data);
    bool init() override;
    void onFormReadyLogic() override;
    void onChildCreateComplete() override;
    void update(float dt) override;
    void onExit() override;

    // The centre of tab i in the content node with tab c selected.
    static float tabCentre(int i, int selected, float selectedWidth, float normalWidth);

    void setCurLayerIndex(int tab);
    int getCurLayerIndex() const { return _selected; }
    void setControlUnOpen(int tab);
    void removeControlUnOpen(int tab);
    bool isControlUnOpen(int tab) const { return _locked.count(tab) > 0; }
    void setSelectCallback(TabCallback callback) { _onSelect = std::move(callback); }
    void setLockedTouchCallback(TabCallback callback) { _onLockedTouch = std::move(callback); }

    void setNodeTipIcon(UIBase* icon, int tab, int tag, TipNodePosType type);
    void setNodeTipIconPosOffset(int tab, int tag, const eng::Vec2& offset);
    void showNodeTipIcon(int tab, int tag, bool shown);
    UIBase* getTipIcon(int tab, int tag) const;

    // ---- pages ----
    void initScrollBase();
    void refreshFormLvMapInfo();
    void setCurrentLayerByIndex(int tab, bool keepStill);
    void setCurrentListViewIndex(int item);
    void jumpToIndex(int tab);

    int getTabCount() const { return _count; }
    float getSelectedWidth() const { return _selectedWidth; }
    float getNormalWidth() const { return _normalWidth; }
    int getShownPage() const { return _shownPage; }
    DynamicControlNode* getTab(int tab) const;
    eng::Node* getContentNode() const { return _content; }
    eng::Sprite* getMarker() const { return _marker; }
    CustomListView* getListView() const { return _list; }
    UIBase* getPageForm(int slot) const;
    int getItemOfTab(int tab) const;
    int getTabOfItem(int item) const;
    bool isRelayoutPending() const { return _relayoutPending; }

private:
    enum class TabState { Normal, Selected, Locked };

    void readFields();
    void buildTab(int i);
    void buildTitle(DynamicControlNode* tab, int i);
    void buildIcon(DynamicControlNode* tab, int i);
    void relayoutTab(int i);
    void applyGeometryNow();
    void placeTabAt(DynamicControlNode* tab, int i);
    TabState stateOf(int i) const;
    eng::Texture2D* pictureOf(TabState state) const;
    float scaleOf(const DynamicControlNode* tab, TabState state) const;
    eng::Vec2 iconOffsetOf(TabState state) const;
    int iconIndexOf(int i, TabState state) const;
    bool titleShown(bool selected) const;
    float tipX(int i) const;
    void computeWidths(float width);
    eng::ActionInterval* eased(int ease, eng::ActionInterval* action) const;

    bool onTouchBeganAt(eng::Touch* touch, eng::Event* event);
    void onTouchEndedAt(eng::Touch* touch);

    // pages
    void onListEvent(int type);
    void markerFollowsContainer();
    eng::Node* makePageItem(int slot);
    int itemHolding(const UIBase* form) const;
    void switchPage(int tab, bool keepStill);

    int _count = 0;
    float _width = 0.0f;
    float _height = 0.0f;
    float _selectedWidth = 400.0f;
    float _normalWidth = 0.0f;
    int _selected = 0;
    int _initial = 0;
    int _shownPage = -1;

    eng::Texture2D* _normalPicture = nullptr;
    eng::Texture2D* _selectedPicture = nullptr;
    eng::Texture2D* _lockedPicture = nullptr;
    eng::Sprite* _marker = nullptr;
    eng::Node* _content = nullptr;
    std::vector<DynamicControlNode*> _tabs;  // children of the content node
    std::vector<eng::Node*> _tipNodes;       // children of the content node

    std::string _iconFile;
    std::vector<int> _iconIndexes;  // -1 where the list gives none
    std::vector<std::string> _titles;
    std::string _titleForm, _titleElement;
    bool _hasTitles = false;
    std::set<int> _locked;
    std::vector<UIBase*> _pages;  // held, null until built
    std::vector<std::string> _pageNames;
    std::map<std::string, int> _pageOfName;
    std::map<int, std::string> _nameOfTab;
    std::vector<int> _tabToItem, _itemToTab;
    CustomListView* _list = nullptr;
    TabCallback _onSelect, _onLockedTouch;

    bool _relayoutPending = false;
    bool _iconMovesAnimated = false;
    bool _hasPages = false;
    int _pageDrop = 0;
    bool _touchWhileMoving = false;

    eng::Vec2 _iconNormal, _iconSelected, _iconLocked;
    float _iconSeconds = 0.0f;
    int _iconEase = -1;
    eng::Vec2 _titlePosition;
    int _titleShow = TITLE_ALWAYS;
    float _tabSeconds = 0.0f;
    int _tabEase = -1;
    int _pageZ = 0;
    int _selectAction = -1;
    int _markerEase = -1;
    int _selectedPercent = 0;
    int _switchActions[4] = {-1, -1, -1, -1};
};

}  // namespace qz
