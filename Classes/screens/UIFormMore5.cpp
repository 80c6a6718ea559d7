/*
 * Offers one rewarded video against a countdown, and each way out ends in the form's exit
 * animation. The countdown and the close button both go through closeThenRetry, which opens the
 * retry form on exit, while a requested video hands control to named refresh events.
 * _videoRequested separates the two paths: once it is set, close does nothing and the countdown is
 * already unscheduled.
 */
#include "screens/UIFormMore5.h"

#include "online/DcUtil.h"
#include "online/QuarvSDK.h"
#include "player/GameData.h"
#include "screens/LevelFormSteps.h"
#include "screens/UIFormRetry.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

namespace {
constexpr int VIDEO_REWARD_ID = 2;
constexpr int FAIL_RULE = 1;
}  // namespace

UIFormMore5* UIFormMore5::popUp(qz::UIBase* game) {
    UIFormMore5* form = levelforms::popUpAs<UIFormMore5>(FORM_NAME);
    if (form) form->initUI(game);
    return form;
}

bool UIFormMore5::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    QuarvSDK::trackEvent("show_revivalvideo");
    return true;
}

void UIFormMore5::initUI(qz::UIBase* game) {
    _game = game;
    if (qz::UIBase* hint = findChildByName(FORM_NAME, "or7")) GameData::getInstance()->addClickSpine(hint, 1.0f, false);
    if (auto* video = findChildByName<qz::UIButton>(FORM_NAME, "bt2")) {
        levelforms::runGameAction(video, 43);
        video->setTouchEndCallback([this](qz::UIBase* button) { watch(button); });
    }
    if (auto* closeButton = findChildByName<qz::UIButton>(FORM_NAME, "bt1"))
        closeButton->setTouchEndCallback([this](qz::UIBase* button) { close(button); });
    // Runs until countDown, watch or close unschedules it by the same key.
    schedule([this](float dt) { countDown(dt); }, COUNTDOWN_KEY);
}

void UIFormMore5::countDown(float dt) {
    _elapsed += dt;
    // Frame times add up: at 9.99 s the offer stays open, and the first frame that brings the sum
    // to 10 or more ends it.
    if (_elapsed < WAIT_SECONDS) return;
    unschedule(COUNTDOWN_KEY);
    closeThenRetry();
}

void UIFormMore5::watch(qz::UIBase* button) {
    // One request per offer: the button stays off, so two answers cannot revive twice or revive
    // and then open the retry form.
    if (_videoRequested) return;
    _videoRequested = true;
    QuarvSDK::trackEvent("show_revivalvideo_click");
    button->setEnableUserTouch(false);
    // Without this the wait could run out while the video is pending and open the retry form over
    // it.
    unschedule(COUNTDOWN_KEY);
    levelforms::runGameAction(button, 262);
    for (const char* name : {"or3", "or7"})
        if (qz::UIBase* part = findChildByName(FORM_NAME, name)) part->setVisible(false);
    qz::UIManager* ui = qz::UIManager::getInstance();
    // The success event is registered with the level screen as owner, not this form, and it does
    // no more than count the revival.
    if (_game)
        ui->registerUIRefreshFunctionWithName("Refresh_judgeReviveVideoIsSuccess", _game, [] {
            QuarvSDK::trackEvent("show_revivalvideo_success");
            DcUtil::levelInfo.revivalByVideo += 1;
        });
    // Closing through this event sets no exit callback, so a finished offer does not lead to the
    // retry form from here.
    ui->registerUIRefreshFunctionWithName("Refresh_closeMore5", this, [this] { runOutAction(); });
    QuarvSDK::showRewardAd("freevideo", VIDEO_REWARD_ID);
}

void UIFormMore5::close(qz::UIBase* button) {
    if (_videoRequested) return;  // the answer closes the offer
    button->setEnableUserTouch(false);
    unschedule(COUNTDOWN_KEY);
    levelforms::showLevelEndInterstitial(FAIL_RULE);
    closeThenRetry();
}

void UIFormMore5::closeThenRetry() {
    // Set before the exit starts so that it is in place when the form leaves; the level number is
    // read at that moment, not now.
    setOnExitCallback([] { UIFormRetry::popUp(GameData::getInstance()->levelId); });
    runOutAction();
}

}  // namespace zub
