#pragma once

#include <functional>
#include <string>
#include <vector>

#include "zubCore/component/animation/PostGuarded.h"
#include "zubCore/ui/UICustomBase.h"

namespace qz {
class Spine;
}

namespace zub {

class ScrollMap;

// The world map's main form "map": the scrolling map in "tb1", the player's avatar on the marker,
// the skin-book icon ("or18", touched through "bt4"), the cross-promotion icon over "or19", the
// second-day event, and after the map's unlock callback the queue of pop-ups, shown last in first
// out, one at a time, each after the previous one has closed; touches on the form come back when
// the queue is empty and no pop-up is open. While it exists GameData::mapForm names it.
class UIFormMainMenu : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "map";
    static constexpr const char* MUSIC = "music/music_map.mp3";
    static constexpr const char* SKIN_ICON = "icon_skins";
    static constexpr const char* AVATAR_SLOT = "fbhead";
    static constexpr const char* DEFAULT_AVATAR = "avatar/tx%d.png";
    static constexpr int DEFAULT_AVATAR_NUMBER = 8;
    static constexpr float AVATAR_WIDTH = 80.0f;
    static constexpr int BUTTON_ACTION = 97;
    // The skin book comes above this top level, the cross promotion above the other.
    static constexpr int SKIN_BOOK_LEVEL = 6;
    static constexpr int CROSS_PROMOTION_LEVEL = 12;
    static constexpr int RATE_LEVEL_STEP = 50;
    static constexpr float SKIN_ICON_DELAY = 0.5f;
    static constexpr float CROSS_CHECK_SECONDS = 0.05f;
    static constexpr const char* NEW_VERSION_KEY = "NewVersion";
    static constexpr const char* NEW_VERSION_FALLBACK = "1.0.0";
    static constexpr const char* POP_SCHEDULE = "updatePopForm";
    static constexpr const char* CROSS_SCHEDULE = "checkIconCross";

    // The scroll target of initScrollMap.
    enum ScrollDir { SCROLL_CURRENT = 0, SCROLL_BOTTOM = 1, SCROLL_TOP = 2 };

    // What the program and tests watch of the forms made from now on: the map as made, before its
    // set-up; the unlock callback; each name the queue takes. Empty members see nothing.
    struct Watch {
        std::function<void(ScrollMap*)> map;
        std::function<void(int kind, bool flag)> unlock;
        std::function<void(const std::string& name)> popUp;
    };
    static void setWatch(Watch watch);

    ~UIFormMainMenu() override;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;
    void onEnter() override;
    void update(float dt) override;

    void initChangeSkinIcon();
    void initScrollMap(int dir);
    void trackDayTwo();
    void addIconCross();
    void updatePopForm(float dt);
    void showSkinIcon();
    // The callback (may be empty) runs when the close has ended.
    void closeSkinIcon(std::function<void()> callback);

    // The checks that append to the queue, or unlock the skin button.
    void isPopSkinUnlockTip();
    void isPopNewVersion();
    void isPopHasNetWorkPop();
    void isUnlockSkinSystem();
    void isPopCloudSkinIcon();

    // The ad-free icon; nothing starts these.
    void initAdFreeIcon();
    void showIcon();
    void closeIcon();
    void isPopRemoveAd();

    // ---- what the program and tests read ----
    ScrollMap* getScrollMap() const { return _map; }
    const std::vector<std::string>& getPopFormList() const { return _popFormList; }
    bool isPopQueueRunning() const { return isScheduled(POP_SCHEDULE); }
    int getTopLevelId() const { return _topLevelId; }
    qz::Spine* getSkinIcon() const { return _skinIcon; }
    qz::UIBase* getSkinButton() const { return _skinButton; }
    bool isSkinIconEnabled() const { return _skinIconEnabled; }
    bool isSkinIconShown() const { return _skinIconShown; }
    bool isAdFreeIconEnabled() const { return _adFreeIconEnabled; }
    bool isAdFreeIconShown() const { return _adFreeIconShown; }
    bool isAdFreeIconSkipClose() const { return _adFreeIconSkipClose; }

private:
    static const Watch& watching();
    void onUnlock(int kind, bool flag);
    void openSkinBook();
    void dressMarker();
    void checkIconCross(bool& armed);
    void stepOr7(bool popUpOpen);
    // One icon's part of the per-frame update: closed when a pop-up opens (the first close after
    // construction only resets the flags), shown again when none is open.
    static void stepIcon(bool popUpOpen, bool& shown, bool& skipClose, const std::function<void()>& show,
                         const std::function<void()>& close);
    // Pops the queue's last name up; false when nothing was due.
    void popNext();
    std::function<void()> guarded(std::function<void()> step) const;
    // A missing control is skipped.
    static void setShownAndTouchable(qz::UIBase* control, bool on);

    std::vector<std::string> _popFormList;
    qz::UIBase* _or7Node = nullptr;
    qz::Spine* _skinIcon = nullptr;
    qz::UIBase* _skinButton = nullptr;
    qz::Spine* _adFreeIcon = nullptr;
    qz::UIBase* _adFreeButton = nullptr;
    bool _adFreeIconEnabled = false;
    bool _adFreeIconShown = false;
    bool _adFreeIconSkipClose = true;
    int _topLevelId = 0;
    bool _skinIconEnabled = false;
    bool _skinIconShown = false;
    bool _skinIconSkipClose = true;
    bool _or7Shown = true;
    ScrollMap* _map = nullptr;
    qz::LifeToken _life = qz::makeLifeToken();
};

}  // namespace zub
