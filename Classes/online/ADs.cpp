/*
 * Decides when ads are requested from QuarvSDK and keeps the time stamp and flags those decisions
 * share. showAds() schedules a full ad and drops it if the last stamp is too recent. Leaving and
 * re-entering the app can open a waiting form that leads to the same path. The callbacks set in
 * registerAdOperateCallback() report ads shown and closed, which drives the on-screen flag and the
 * daily counters.
 */
#include "online/ADs.h"

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "online/QuarvSDK.h"
#include "online/UIFormNetLoading.h"
#include "os/Clock.h"
#include "os/ProcessRegistry.h"
#include "player/UserManager.h"
#include "player/UserProperties.h"

namespace {

// A counter with no entry yet counts as 0.
int timesOf(const char* counter) {
    const auto& times = UserProperties::getInstance()->everyDayTimes;
    auto found = times.find(counter);
    return found == times.end() ? 0 : found->second;
}

}  // namespace

ADs* ADs::getInstance() {
    static ADs* ads = [] {
        auto* made = new ADs();  // lives as long as the process
        sys::ProcessRegistry::enlistValue("ADs", [] {
            ADs* self = ADs::getInstance();
            // Scheduled requests hold a pointer to this object, so they are removed before its
            // state is reset.
            eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(self);
            *self = ADs();
        });
        return made;
    }();
    return ads;
}

double ADs::getCurrentTime() {
    return sys::nowSeconds();
}

bool ADs::adsBoughtOff() {
    return UserManager::getInstance()->getUserExtendRef()->isRemoveAd;
}

void ADs::showAds(const std::string& placement, float delay, FullType type) {
    if (adsBoughtOff()) return;
    eng::Director::getInstance()->getScheduler()->schedule(
        [this, placement, type](float) {
            // The gap is measured when the callback runs, not when the ad was requested, so an ad
            // stamped during the delay still blocks this one.
            const double now = getCurrentTime();
            if (now - _lastStamp < _minGap) return;
            _lastStamp = now;
            _pendingFull = type;
            QuarvSDK::showFullAd(placement);
        },
        this, 0.02f, 0, delay, false, "showAds");
}

void ADs::showExitInter() {
    UserProperties* properties = UserProperties::getInstance();
    const int used = timesOf(UserProperties::kExitInterCount);
    eng::logInfo("========AD_FULL =time : %d=userTime : %d==", properties->exitInter.second, used);
    if (properties->exitInter.first && used < properties->exitInter.second) showAds("passlevel", 0, FULL_EXIT);
}

void ADs::showOpenInter() {
    UserProperties* properties = UserProperties::getInstance();
    const auto& rule = properties->openInterRule;
    if (rule.show && timesOf(UserProperties::kOpenInterCount) < rule.times)
        showAds("passlevel", static_cast<float>(rule.time), FULL_OPEN);
}

void ADs::enterBackground() {
    const double now = getCurrentTime();
    // A recent stamp means the app is probably leaving because an ad took the screen, so the
    // return must not bring another ad. Otherwise the stamp becomes the moment of leaving, from
    // which enterForeground() measures the time away.
    if (now - _lastStamp < AD_SCREEN_SECONDS) {
        _adOnScreen = true;
    } else {
        _lastStamp = now;
    }
    _background = true;
}

void ADs::enterForeground() {
    if (adsBoughtOff()) {
        _adOnScreen = false;
    } else {
        const UserProperties::Rule& rule = UserProperties::getInstance()->homecustom;
        _minTimeAway = rule.second;
        // With a rule of 30 seconds, leaving at 100 and returning at 120 shows nothing, while
        // returning at 131 can open the ad.
        if (!rule.first || getCurrentTime() - _lastStamp <= _minTimeAway || _adOnScreen || !_background)
            _adOnScreen = false;
        else if (!_backAdPending)
            openBackAd();
    }
    _background = false;
}

void ADs::openBackAd() {
    zub::UIFormNetLoading* form = zub::UIFormNetLoading::popUp();
    // Without the waiting form nothing is shown, and no mark is left to block the next return.
    if (!form) return;
    // Stays set until the form's wait ends, so a second return in between does not open another
    // form.
    _backAdPending = true;
    form->registerTickEndCallBack([this] {
        _backAdPending = false;
        showAds(QuarvSDK::AD_GAME_STARTAD, 0, FULL_BACK);
    });
}

void ADs::onAdShown(int kind) {
    _adOnScreen = true;
    // Other kinds leave _pendingFull as it is, for a later report of kind 1 to count.
    if (kind != 1) return;
    UserProperties* properties = UserProperties::getInstance();
    auto bump = [properties](const char* counter) { properties->setTimes(counter, timesOf(counter) + 1); };
    if (_pendingFull == FULL_EXIT) bump(UserProperties::kExitInterCount);
    else if (_pendingFull == FULL_OPEN) bump(UserProperties::kOpenInterCount);
    // Cleared so that a repeated report does not raise the counter twice.
    _pendingFull = FULL_NONE;
}

void ADs::registerAdOperateCallback() {
    QuarvSDK::onAdClosedCallback = [this](int, const std::string&) { _adOnScreen = false; };
    QuarvSDK::onAdshowdCallback = [this](int kind, const std::string&) { onAdShown(kind); };
}

void ADs::showRewardAD(const std::string& tag, int rewardId) {
    // Stamped here too, so a full ad keeps its gap from a reward ad. Neither that gap nor
    // bought-off ads hold back the reward ad itself.
    _lastStamp = getCurrentTime();
    QuarvSDK::showRewardAd(tag, rewardId);
}

// Answers the 1-based position in the list, such as 1 for "mail_box" and 8 for "vip", or 0 for
// other names. Reordering the list changes the answers.
int ADs::isNeendPopBackADForBackBtn(const std::string& formName) const {
    static const char* const FORMS[] = {"mail_box", "gift_event", "gift_7", "gift_10", "gift_1", "gift_2", "gift_9", "vip"};
    for (size_t i = 0; i < sizeof(FORMS) / sizeof(FORMS[0]); ++i)
        if (formName == FORMS[i]) return static_cast<int>(i) + 1;
    return 0;
}
