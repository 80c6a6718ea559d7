/*
 * Runs the lives dialog from two repeating checks, two named refresh events and the buttons. The
 * energy check copies the recovery manager's state into the labels, while the video check raises
 * _videoReady, which updateItemList turns into one of two button layouts. Purchases and rewards
 * set _keepExitCallback and then try to close; onExit reads that flag, so it has to be set before
 * the out action runs.
 */
#include "worldmap/UIFormLife.h"

#include "online/ADsLogic.h"
#include "online/QuarvSDK.h"
#include "player/UserEnergyRecoverManager.h"
#include "player/UserManager.h"
#include "worldmap/EnergyButton.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

namespace {

UserManager* user() {
    return UserManager::getInstance();
}

int profileLives() {
    return user()->getUserRef()->energy;
}

}  // namespace

void UIFormLife::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormLife>::create);
}

bool UIFormLife::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    _withVideo = element("or5");
    _withoutVideo = element("or6");
    _video = findChildByName<qz::UIButton>(getUIFormName(), "bt2");
    _buyBeside = findChildByName<qz::UIButton>(getUIFormName(), "bt3");
    _buyAlone = findChildByName<qz::UIButton>(getUIFormName(), "bt4");
    _count = findChildByName<qz::UILabelBase>(getUIFormName(), "tb2");
    _countdown = findChildByName<qz::UILabelBase>(getUIFormName(), "tb3");
    registerAllTouch();
    // _videoReady is still false here, so the first layout is the one without the video; the video
    // check may replace it later.
    updateItemList();
    qz::UIManager* ui = qz::UIManager::getInstance();
    ui->registerUIRefreshFunctionWithName(VIDEO_REWARD_EVENT, this, [this] { onVideoReward(); });
    setCurEnergy(profileLives());
    schedule([this](float) { perFrameCheckEnergyChange(); }, FRAME_SECONDS, ENERGY_KEY);
    ui->registerUIRefreshFunctionWithName(UserEnergyRecoverManager::REFRESH_EVENT, this,
                                          [this] { setCurEnergy(profileLives()); });
    schedule([this](float) { perFrameCheckVideoChange(); }, FRAME_SECONDS, VIDEO_KEY);
    return true;
}

void UIFormLife::registerAllTouch() {
    if (_video)
        _video->setTouchEndCallback([](qz::UIBase*) {
            // Neither lambda captures the form, so the queued request can run after the dialog has
            // gone.
            qz::Tools::pushFunctionToQuarvThread([] {
                QuarvSDK::trackEvent(OFFER_CLICK_EVENT);
                ADsLogic::showRewardAD(VIDEO_TAG, VIDEO_VALUE, nullptr, nullptr);
            });
        });
    for (qz::UIButton* button : {_buyBeside, _buyAlone})
        if (button) button->setTouchEndCallback([this](qz::UIBase*) { buy(); });
}

void UIFormLife::showButton(qz::UIBase* button, bool shown) {
    if (!button) return;
    button->setVisible(shown);
    button->setEnableUserTouch(shown);
}

// Asks the SDK only here: an ad that becomes ready later waits for the next lay-out.
void UIFormLife::updateItemList() {
    _videoOffered = false;
    if (_videoReady && QuarvSDK::hasRewardAd(VIDEO_TAG)) {
        // One offer event per form, however often the layout is redone.
        if (!_offerTracked) {
            _offerTracked = true;
            QuarvSDK::trackEvent(OFFER_EVENT);
        }
        _videoOffered = true;
    }
    // Both groups and all three buttons follow the one flag, so a hidden button never keeps its
    // touch.
    if (_withVideo) _withVideo->setVisible(_videoOffered);
    if (_withoutVideo) _withoutVideo->setVisible(!_videoOffered);
    showButton(_video, _videoOffered);
    showButton(_buyBeside, _videoOffered);
    showButton(_buyAlone, !_videoOffered);
}

void UIFormLife::setCurEnergy(int lives) {
    if (_count) _count->setString(lives);
}

void UIFormLife::perFrameCheckEnergyChange() {
    UserEnergyRecoverManager* lives = UserEnergyRecoverManager::getInstance();
    if (lives->getState() == UserEnergyRecoverManager::STATE_COUNTING) {
        changeToShowEnergyStateCountdownToRecover();
        setCurEnergy(profileLives());
    } else if (lives->getState() == UserEnergyRecoverManager::STATE_UNLIMITED) {
        changeToShowEnergyStateInfinite();
    } else {
        // In any other state both labels keep what they last showed.
        return;
    }
    setLeftSecondToRecover(lives->getCountdownSecondRemain());
}

void UIFormLife::setLeftSecondToRecover(int seconds) {
    if (_countdown) _countdown->setString(EnergyButton::countdownText(seconds));
}

void UIFormLife::changeToShowEnergyStateInfinite() {
    if (_count && _count->isVisible()) _count->setVisible(false);
}

void UIFormLife::changeToShowEnergyStateCountdownToRecover() {
    if (_count) _count->setVisible(true);
}

void UIFormLife::perFrameCheckVideoChange() {
    // Once raised, the flag stops this check until onVideoReward lowers it.
    if (_videoReady) return;
    const int now = UserEnergyRecoverManager::storedNow();
    if (now < user()->getUserVideoTime(VIDEO_ENTRY)) return;
    _videoReady = true;
    // Runs after the flag is set because the layout reads it.
    updateItemList();
    user()->setUserVideoTime(VIDEO_ENTRY, now);
}

void UIFormLife::buy() {
    // With 12 held, 9 are taken and 3 stay; with 9 held the sale is refused and the shop opens.
    if (user()->getUserRef()->primaryCurrency >= LIVES_SALE_FLOOR) {
        _keepExitCallback = true;
        user()->addEnergy(LIVES_BOUGHT);
        user()->addPrimaryCurrency(-LIVES_PRICE);
        closeWhenFull();
        return;
    }
    qz::UIBase* shop = qz::UIManager::getInstance()->popUpFormByName(SHOP_FORM, false);
    if (!shop) return;
    const qz::SelfWatcherRef alive = getSelfWatcher();
    // The shop may outlast this dialog, so the watcher is tested before any member is touched.
    shop->setOnExitCallback([this, alive] {
        if (alive.expired()) return;
        // Coming back with more currency alone leaves the dialog open for another tap on buy; just
        // the unlimited state closes it.
        if (UserEnergyRecoverManager::getInstance()->getState() != UserEnergyRecoverManager::STATE_UNLIMITED) return;
        _keepExitCallback = true;
        runOutAction();
    });
}

void UIFormLife::onVideoReward() {
    _videoReady = false;
    updateItemList();
    _keepExitCallback = true;
    closeWhenFull();
}

void UIFormLife::closeWhenFull() {
    // Below full the dialog stays, but _keepExitCallback remains set, so a later close still keeps
    // the opener's callback.
    if (profileLives() >= UserEnergyRecoverManager::FULL_LIVES) runOutAction();
}

void UIFormLife::onLifeExit(std::function<void()> callback) {
    setOnExitCallback(std::move(callback));
}

// Only a close with lives gained keeps the opener's continuation; any other removal drops it.
void UIFormLife::onExit() {
    // Cleared before the base class handles the exit, so the base finds no callback left from the
    // opener.
    if (!_keepExitCallback) setOnExitCallback(nullptr);
    qz::UICustomBase::onExit();
}

}  // namespace zub
