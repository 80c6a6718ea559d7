// The map form's queue of pop-ups after the unlock callback, its checks, and the ad-free icon.
#include "app/UIFormSkinTips.h"
#include "app/UIFormUpdate.h"
#include "app/Tools.h"
#include "online/QuarvSDK.h"
#include "os/Clock.h"
#include "player/ChangeSkinManager.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "screens/UIFormStandby.h"
#include "worldmap/UIFormMainMenu.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/Spine.h"

namespace zub {

namespace {

constexpr int KIND_NOTHING_PENDING = 0;
constexpr int KIND_SHOW_ENDED = 1;

qz::UIManager* ui() { return qz::UIManager::getInstance(); }
ChangeSkinManager* skins() { return ChangeSkinManager::getInstance(); }
UserManager* user() { return UserManager::getInstance(); }

}  // namespace

// Appends checks in the reverse of the order shown, because popNext() takes from the back. With
// kind 0 and all four names queued, "skins_book" opens first, then "tips_cover", then the update
// form, and the skin tip last. With kind 1 "standby" goes in first and so waits for everything
// else.
void UIFormMainMenu::onUnlock(int kind, bool flag) {
    if (kind == KIND_NOTHING_PENDING) {
        isPopSkinUnlockTip();
        isPopNewVersion();
        isPopHasNetWorkPop();
        isUnlockSkinSystem();
        isPopCloudSkinIcon();
    } else if (kind == KIND_SHOW_ENDED) {
        if (flag) _popFormList.push_back("standby");
        UserRef* profile = user()->getUserRef();
        // The next threshold is moved on when the name is queued, not when the form is seen. At
        // top level 60 with a threshold of 50, "rate_us" is queued and the threshold becomes 110.
        if (_topLevelId >= profile->nextPopRateLevelCount && !profile->isRateOver) {
            _popFormList.push_back("rate_us");
            user()->setNextPopRateLevelCount(Tools::saturatingAdd(_topLevelId, RATE_LEVEL_STEP));
        }
        isPopSkinUnlockTip();
        isPopNewVersion();
        isPopHasNetWorkPop();
        isUnlockSkinSystem();
    }
    // Started for every kind, even with nothing queued, because the empty-queue branch of
    // updatePopForm() is what gives the form its touches back.
    schedule([this](float dt) { updatePopForm(dt); }, POP_SCHEDULE);
    // Told last: a watcher sees the queue as the callback left it.
    if (const auto& told = watching().unlock) told(kind, flag);
}

void UIFormMainMenu::isPopSkinUnlockTip() {
    if (skins()->pendingUnlockForm > 0) _popFormList.push_back(UIFormSkinTips::FORM_NAME);
}

void UIFormMainMenu::isPopNewVersion() {
    const std::string remote = QuarvSDK::getRemoteConfigString(NEW_VERSION_KEY, NEW_VERSION_FALLBACK);
    // A remote version that is not newer ends the check here, before the reminder's own timing is
    // asked.
    if (!Tools::isNewerVersion(remote, GameData::getInstance()->version)) return;
    if (UIFormUpdate::isReminderDue(sys::time())) _popFormList.push_back(UIFormUpdate::FORM_NAME);
}

void UIFormMainMenu::isPopHasNetWorkPop() {
    if (user()->getUserExtendRef()->hasNetWorkPop || QuarvSDK::isNetworkConnected()) return;
    // Recorded only when the player is found offline, so a connected start leaves the tip
    // available for a later one.
    user()->setHasNetWorkPop(true);
    _popFormList.push_back("tips_cover");
}

void UIFormMainMenu::isUnlockSkinSystem() {
    // Level 6 is not enough; the skin button unlocks from level 7, and only once.
    if (_topLevelId <= SKIN_BOOK_LEVEL || skins()->skinSystemUnlocked) return;
    skins()->setIsUnlockSkin(true);
    setShownAndTouchable(findChildByName(FORM_NAME, "bt4"), true);
}

void UIFormMainMenu::isPopCloudSkinIcon() {
    if (!skins()->unlockedAtStart) return;
    _popFormList.push_back("skins_book");
    // Cleared on queueing, so a second unlock callback does not add the book again.
    skins()->unlockedAtStart = false;
}

// Waits while any pop-up is open, then opens at most one name per call; the run after the last one
// closes finds the queue empty and stops the schedule.
void UIFormMainMenu::updatePopForm(float) {
    if (ui()->isPopUpFormExit()) return;
    if (_popFormList.empty()) {
        setTouchEnable(true);
        unschedule(POP_SCHEDULE);
        return;
    }
    popNext();
}

void UIFormMainMenu::popNext() {
    // Taken off first: a name that cannot open goes all the same, and the next one comes.
    const std::string name = _popFormList.back();
    _popFormList.pop_back();
    // Told before the opening is tried, so a watcher also hears names that fail to open.
    if (const auto& told = watching().popUp) told(name);
    if (!ui()->popUpFormByName(name, false)) return;
    if (name == UIFormSkinTips::FORM_NAME) {
        // The skin tip shows the pending skin; the pending index then goes back to none.
        if (UIFormSkinTips* tip = ui()->getPopUpForm<UIFormSkinTips>(name)) {
            // The pending index must be read before the next line resets it to 0.
            tip->setUnlockSkinIndex(skins()->pendingUnlockForm);
            skins()->setNeedShowSkinUnlockIndex(0);
        }
    } else if (name == UIFormStandby::FORM_NAME) {
        if (UIFormStandby* standby = ui()->getPopUpForm<UIFormStandby>(name)) standby->initWithLevelId(_topLevelId, nullptr);
    }
}

// ---- the ad-free icon: nothing starts it; it has no art of its own ----

void UIFormMainMenu::initAdFreeIcon() { _adFreeIconEnabled = true; }

void UIFormMainMenu::showIcon() {
    _adFreeIconSkipClose = false;
    setShownAndTouchable(_adFreeButton, true);
    if (_adFreeIcon) _adFreeIcon->setVisible(true);
}

void UIFormMainMenu::closeIcon() {
    setShownAndTouchable(_adFreeButton, false);
    if (_adFreeIcon) _adFreeIcon->setVisible(false);
}

void UIFormMainMenu::isPopRemoveAd() {
    UserExtendRef* extras = user()->getUserExtendRef();
    if (extras->isRemoveAd || extras->removeAdIsPop) return;
    user()->setIsPopRemoveAd(true);
    _popFormList.push_back("ads_free");
}

}  // namespace zub
