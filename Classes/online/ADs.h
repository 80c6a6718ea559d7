#pragma once

#include <string>

// Full-screen ad timing: the open, exit and return ads, and whether an ad is on screen. One
// object for the process; nothing is shown to a player who bought the ads off.
class ADs {
public:
    enum FullType { FULL_NONE = 0, FULL_OPEN = 1, FULL_EXIT = 2, FULL_BACK = 3 };
    // The form a back-key ad was asked for; stored only.
    enum EnterFormType { ENTER_NONE = 0 };

    static constexpr double MIN_GAP_SECONDS = 10.0;
    // A move to the background this soon after an ad request is the ad's own screen.
    static constexpr double AD_SCREEN_SECONDS = 1.5;

    static ADs* getInstance();

    void showAds(const std::string& placement, float delay, FullType type);
    void showExitInter();
    void showOpenInter();
    void enterBackground();
    void enterForeground();
    // Fills the ad-closed and ad-shown slots of the bridge.
    void registerAdOperateCallback();

    void showRewardAD(const std::string& tag, int rewardId);
    void registerBackADType(EnterFormType type) { _backType = type; }
    // The 1-based place of the form in the back-key list, 0 when absent.
    int isNeendPopBackADForBackBtn(const std::string& formName) const;
    bool checkIsPassLevelAds(const std::string& placement) const { return placement == "passlevel"; }
    void pauseVoiceForAD(bool) {}
    static double getCurrentTime();
    // The profile's remove-ad flag.
    static bool adsBoughtOff();

    double getLastStamp() const { return _lastStamp; }
    bool isAdOnScreen() const { return _adOnScreen; }
    bool isInBackground() const { return _background; }
    bool isBackAdPending() const { return _backAdPending; }
    FullType getPendingFullType() const { return _pendingFull; }
    double getMinTimeAway() const { return _minTimeAway; }

private:
    ADs() = default;
    void onAdShown(int kind);
    void openBackAd();

    double _minGap = MIN_GAP_SECONDS;
    double _minTimeAway = 0.0;
    double _lastStamp = 0.0;
    bool _adOnScreen = false;
    bool _background = false;
    bool _backAdPending = false;
    FullType _pendingFull = FULL_NONE;
    EnterFormType _backType = ENTER_NONE;
};
