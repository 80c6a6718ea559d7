/*
 * Links the game's forms with the ad SDK: init fills the SDK's callback slots, the show methods
 * send requests out, and the answers come back through the slots to leave as named refresh events
 * or as a cross-promotion form. No state is kept between a request and its answer, so a reward
 * answer is matched by its reward id alone.
 */
#include "online/ADsLogic.h"

#include "app/StartupConfig.h"
#include "engine/nodes/Director.h"
#include "online/ADs.h"
#include "online/QuarvSDK.h"
#include "online/UIFormCross.h"
#include "online/UIFormNetLoading.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/UIBase.h"

namespace {

void post(const char* event) {
    qz::UIManager::getInstance()->callUIRefreshFunctionsWithName(event, true);
}

}  // namespace

void ADsLogic::init() {
    QuarvSDK::onRewardAdResultCallback = &ADsLogic::onRewardResult;
    QuarvSDK::onAdshowdCallback = [](int, const std::string&) {};
    QuarvSDK::onMirefenIconClickCallback = &ADsLogic::onIconClicked;
}

void ADsLogic::onRewardResult(bool success, int rewardId) {
    post("Refresh_closeMore5");
    // A revive needs both id 2 and success; a failed video for id 2 ends in the retry event.
    if (rewardId == 2 && success) {
        post("Refresh_judgeReviveVideoIsSuccess");
        post("Refresh_closeReviveVideoToRevive");
    } else {
        post("Refresh_popRetryWhenVideoFailed");
    }
}

void ADsLogic::onIconClicked(const std::string& picturePath, const std::string& target) {
    if (zub::UIFormCross* form = zub::UIFormCross::popUp()) form->initWithPathAndUrl(picturePath, target);
}

void ADsLogic::showRewardAD(const std::string& tag, int rewardId, const std::function<void()>& before,
                            const std::function<void()>& after) {
    zub::UIFormNetLoading* form = zub::UIFormNetLoading::popUp();
    // Without the form nothing runs, not even before. The ad itself is requested at the form's
    // tick end, once after has run, so the lambda holds copies: the reference arguments may be
    // gone by then.
    if (!form) return;
    if (before) before();
    form->registerTickEndCallBack([tag, rewardId, after] {
        if (after) after();
        QuarvSDK::showRewardAd(tag, rewardId);
    });
}

void ADsLogic::showMirefenIconAd(const qz::UIBase* element) {
    if (ADs::adsBoughtOff() || !element) return;
    const eng::Rect rect = StartupConfig::convertToAdaptiveRect(element->getLayoutRect());
    // Only the size of the adapted rect counts, scaled to three quarters. A 160 by 160 rect in a
    // frame 1280 high gives a 120 by 120 icon at 1280 - 120 - 100 = 1060.
    const eng::Size frame = eng::Director::getInstance()->getFrameSize();
    QuarvSDK::showMirefenIconAd(20, static_cast<int>(frame.height - rect.size.height * 0.75f - 100),
                                static_cast<int>(rect.size.width * 0.75f), static_cast<int>(rect.size.height * 0.75f),
                                MIREFEN_CONFIG);
}

void ADsLogic::showMirefenBannerAd(const qz::UIBase* element) {
    if (ADs::adsBoughtOff() || !element) return;
    const eng::Rect rect = StartupConfig::convertToAdaptiveRect(element->getLayoutRect());
    const eng::Size frame = eng::Director::getInstance()->getFrameSize();
    QuarvSDK::showMirefenBannerAd(0, static_cast<int>(frame.height - rect.size.height), static_cast<int>(frame.width),
                                  static_cast<int>(rect.size.height), MIREFEN_CONFIG);
}
