#pragma once

#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace qz {
class Spine;
class UIButton;
}  // namespace qz

namespace zub {

// The title form "cover". It loads the resource lists one entry per frame behind its bar ("or8"),
// then plays the title: the car ("or6") drives in, the logo ("or5") comes at 1.5 s, the car's sound
// at 2 s, and the button panel ("or4") fades in until 2.5 s, when the buttons are bound: login
// ("bt3") and play ("bt4") while logged out, play ("bt5") while logged in. Play leaves for the
// world map, or for level 1 while the first-time flag is set, behind the leaves. Without the bar
// loading counts as finished at once; without the car, "or4" or "or7" their steps are skipped, and
// the buttons are bound at 2.5 s whatever the layout holds.
class UIFormCover : public qz::UICustomBase {
public:
    static constexpr const char* FORM_NAME = "cover";
    static constexpr const char* LOGO_SKELETON = "fengmian_logo";
    static constexpr const char* CAR_SOUND = "sounds/ui_cover_car.mp3";
    static constexpr const char* DEFAULT_PICTURE = "img/tx.png";
    static constexpr const char* DEFAULT_ICON = "avatar/tx%d.png";
    static constexpr int DEFAULT_ICON_NUMBER = 8;
    static constexpr const char* START_AD_PLACEMENT = "startad";
    static constexpr const char* OPEN_EVENT = "gameopen";
    static constexpr const char* LOGIN_REFRESH = "Refresh_LoginFBSuccess_cover";
    static constexpr const char* LEVEL_REFRESH = "Refresh_LoginFBSuccess_CoverMaxLevel";
    static constexpr int BAR_DIRECTION = 3;
    static constexpr float LOGO_DELAY = 1.5f;
    static constexpr float SOUND_DELAY = 2.0f;
    static constexpr float PANEL_DELAY = 2.0f;
    static constexpr float PANEL_FADE = 0.5f;
    static constexpr float PICTURE_WIDTH = 90.0f;

    ~UIFormCover() override;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    // The first-map teaching, the hidden panel, the first-play date and the login refresh.
    void initUI();
    // Today as "Y-M-D" without leading zeros, local time.
    static std::string getTodayDateStr();
    // Shows the elements of the login state and binds the buttons; a later call rebinds.
    void judgeFBButton();
    // The avatar panel shown or not, the picture in "tb1", then the names.
    void initCoverIconAndNickName(bool show);
    // The stored nickname (a new one when there is none), the shown name and the level.
    void initNickName();
    // While logged in, the data server's ranking refresh is switched on.
    void refreshRank();
    // Null when the skeleton did not load or there is no "or6".
    qz::Spine* getCarSkeleton() const { return _car; }

private:
    void startLoading();
    void onLoadingFinished();
    void playTitle();
    void playCar();
    void playLogo();
    void enterButtons();
    void showStartAd();
    void bindButton(const char* element, bool shown, void (*handler)(qz::UIBase*));
    void showLevel();
    static void login(qz::UIBase* button);
    static void play(qz::UIBase* button);

    qz::Spine* _car = nullptr;  // retained
};

}  // namespace zub
