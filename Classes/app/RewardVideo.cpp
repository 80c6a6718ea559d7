/*
 * Connects a form's video button to a rewarded-video request, which is posted to the game thread
 * rather than made inside the touch callback.
 */
#include "app/RewardVideo.h"

#include "online/ADsLogic.h"
#include "zubCore/Tools.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

bool RewardVideo::armButton(qz::UIBase* form, const char* button, int placement) {
    auto* video = form->findChildByName<qz::UIButton>(form->getUIFormName(), button);
    if (!video) return false;
    // Captures only the number, so the callback does not depend on the form pointer.
    video->setTouchEndCallback([placement](qz::UIBase*) { request(placement); });
    return true;
}

void RewardVideo::request(int placement) {
    qz::Tools::pushFunctionToQuarvThread([placement] { ADsLogic::showRewardAD(TAG, placement, {}, {}); });
}

}  // namespace zub
