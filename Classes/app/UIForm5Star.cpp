/*
 * Hooks up the form's buttons once the base class has set it up; a button the layout lacks is
 * skipped and the form still opens. A rating press is queued for the game thread, where the
 * request goes out and the player is marked straight after, whatever the player then does.
 */
#include "app/UIForm5Star.h"

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "online/QuarvSDK.h"
#include "player/UserManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

bool UIForm5Star::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    if (auto* rate = findChildByName<qz::UIButton>(FORM_NAME, "bt2")) {
        rate->setTouchEndCallback([](qz::UIBase*) {
            eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([] {
                QuarvSDK::rateUs();
                UserManager::getInstance()->setIsRateOner(true);
            });
        });
    }
    if (auto* close = findChildByName<qz::UIButton>(FORM_NAME, "bt1"))
        close->setTouchEndCallback([this](qz::UIBase*) { runOutAction(); });
    return true;
}

}  // namespace zub
