/*
 * Fills in the leave-level prompt and carries out the quit. The energy state is read once, in
 * initWith, and captured by the button's callback, so the sign on show and the route taken agree
 * even if unlimited lives end meanwhile.
 */
#include "screens/UIFormExitTip.h"

#include "online/LevelInfo.h"
#include "player/UserEnergyRecoverManager.h"
#include "screens/LeaveLevelRoute.h"
#include "screens/LevelFormSteps.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

void UIFormExitTip::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormExitTip>::create);
}

bool UIFormExitTip::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    const bool unlimited =
        UserEnergyRecoverManager::getInstance()->getState() == UserEnergyRecoverManager::STATE_UNLIMITED;
    qz::UIBase* notice = findChildByName(getUIFormName(), "tb1");
    qz::UIBase* unlimitedSign = findChildByName(getUIFormName(), "or6");
    // The two signs switch only as a pair: if the layout lacks either, both keep the visibility it
    // gave them.
    if (notice && unlimitedSign) {
        notice->setVisible(!unlimited);
        unlimitedSign->setVisible(unlimited);
    }
    if (auto* quitButton = findChildByName<qz::UIButton>(getUIFormName(), "bt2"))
        quitButton->setTouchEndCallback([this, unlimited](qz::UIBase* button) { quit(button, unlimited); });
    return true;
}

void UIFormExitTip::quit(qz::UIBase* button, bool unlimited) {
    // Touch goes off first, so a second tap cannot upload the result twice or start a second
    // route.
    button->setEnableUserTouch(false);
    levelforms::uploadLevelResult(LevelInfo::LEFT);
    runOutAction();
    if (unlimited)
        LeaveLevelRoute::toMap();
    else
        LeaveLevelRoute::toMapThroughLoseLife();
}

}  // namespace zub
