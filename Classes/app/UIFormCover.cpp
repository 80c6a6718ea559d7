#include "app/UIFormCover.h"

#include "app/RuntimeConfigManager.h"
#include "online/DataServerManager.h"
#include "online/QuarvSDK.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

bool UIFormCover::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    judgeFBButton();
    return true;
}

void UIFormCover::judgeFBButton() {
    const bool loggedIn = QuarvSDK::isLogin();
    bindPlay("bt4", !loggedIn);
    bindPlay("bt5", loggedIn);
}

void UIFormCover::bindPlay(const char* element, bool shown) {
    auto* button = findChildByName<qz::UIButton>(FORM_NAME, element);
    if (!button) return;
    button->setVisible(shown);
    button->setEnableUserTouch(shown);
    button->setTouchEndCallback(&UIFormCover::play);
}

// The button goes off first: a second tap must not ask for a second switch.
void UIFormCover::play(qz::UIBase* button) {
    if (button) button->setEnableUserTouch(false);
    if (QuarvSDK::isLogin()) DataServerManager::getInstance()->setRankRefreshEnabled(true);
    int target = RuntimeConfigManager::WORLD_MAP;
    if (UserManager::getInstance()->getUserRef()->isFirstTimeEnterGame) {
        GameData::getInstance()->levelId = 1;
        target = RuntimeConfigManager::LEVEL;
    }
    RuntimeConfigManager::enterToNextScene(target, true);
}

}  // namespace zub
