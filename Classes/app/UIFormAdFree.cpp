/*
 * Fills in the price and hooks up the purchase button after the base class has set up the form;
 * without that button the form still opens.
 */
#include "app/UIFormAdFree.h"

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "online/PaymentLogic.h"
#include "online/QuarvSDK.h"
#include "player/GameData.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelTTF.h"

namespace zub {

bool UIFormAdFree::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    GameData::getInstance()->showLocalPrice(PaymentLogic::REMOVE_ADS, findChildByName<qz::UILabelTTF>(FORM_NAME, "tb1"));
    if (auto* buy = findChildByName<qz::UIButton>(FORM_NAME, "bt2")) {
        // Captures nothing, so the queued purchase request does not depend on the form still
        // existing when the game thread runs it.
        buy->setTouchEndCallback([](qz::UIBase*) {
            eng::Director::getInstance()->getScheduler()->performFunctionInGameThread(
                [] { QuarvSDK::pay(PaymentLogic::REMOVE_ADS); });
        });
    }
    return true;
}

}  // namespace zub
