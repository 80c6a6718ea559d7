#pragma once

#include <functional>
#include <string>

#include "zubCore/ui/UICustomBase.h"

namespace qz {
class UIButton;
class UILabelBase;
}  // namespace qz

namespace zub {

// The lives dialog: the lives held and the time to the next one, a life for a rewarded video when
// one is ready, and five lives for the primary currency (the shop when it is short). The opener's
// exit callback runs only when the player leaves with lives gained.
class UIFormLife : public qz::UICustomBase {
public:
    static constexpr int LIVES_PRICE = 9;
    // Five lives cost 9 but are sold only from 10 up.
    static constexpr int LIVES_SALE_FLOOR = 10;
    static constexpr int LIVES_BOUGHT = 5;
    static constexpr int VIDEO_ENTRY = 20001;
    static constexpr const char* VIDEO_TAG = "freevideo";
    static constexpr int VIDEO_VALUE = 0;
    static constexpr const char* SHOP_FORM = "shop";
    static constexpr const char* VIDEO_REWARD_EVENT = "LifeVideoReward";
    static constexpr const char* OFFER_EVENT = "show_lifevideo";
    static constexpr const char* OFFER_CLICK_EVENT = "show_lifevideo_click";
    static constexpr const char* ENERGY_KEY = "perFrameCheckEnergyChange";
    static constexpr const char* VIDEO_KEY = "perFrameCheckVideoChange";
    static constexpr float FRAME_SECONDS = 0.016666668f;

    // Files the creator under the form name; nothing in the game calls it.
    static void registerForm(const std::string& name);

    using qz::UICustomBase::UICustomBase;
    bool initWith(const qz::CustomControlCreateFuncParameters& parameters) override;

    void registerAllTouch();
    void updateItemList();
    void setCurEnergy(int lives);
    void perFrameCheckEnergyChange();
    void setLeftSecondToRecover(int seconds);
    void changeToShowEnergyStateInfinite();
    void changeToShowEnergyStateCountdownToRecover();
    bool canShowVideo() const { return _videoReady; }
    void perFrameCheckVideoChange();
    // Replaces any earlier one.
    void onLifeExit(std::function<void()> callback);
    void onExit() override;

    bool isVideoOffered() const { return _videoOffered; }
    bool keepsExitCallback() const { return _keepExitCallback; }

private:
    qz::UIBase* element(const char* name) const { return findChildByName(getUIFormName(), name); }
    void buy();
    void onVideoReward();
    void closeWhenFull();
    static void showButton(qz::UIBase* button, bool shown);

    qz::UIBase* _withVideo = nullptr;     // "or5"
    qz::UIBase* _withoutVideo = nullptr;  // "or6"
    qz::UIButton* _video = nullptr;       // "bt2"
    qz::UIButton* _buyBeside = nullptr;   // "bt3"
    qz::UIButton* _buyAlone = nullptr;    // "bt4"
    qz::UILabelBase* _count = nullptr;    // "tb2"
    qz::UILabelBase* _countdown = nullptr;  // "tb3"
    bool _videoReady = false;
    bool _videoOffered = false;
    bool _keepExitCallback = false;
    bool _offerTracked = false;
};

}  // namespace zub
