/*
 * Opens the map form and routes keys: a back press is decided by BackKey's map rules, which may
 * close a pop-up, close the standby or lead to quit, and other keys go to CinderpodBible. Entering
 * the stage adds the leaves when the game data says the scene change used them.
 */
#include "app/MainScene.h"

#include "app/BackKey.h"
#include "app/CinderpodBible.h"
#include "app/RuntimeConfigManager.h"
#include "engine/base/FinishCreate.h"
#include "engine/nodes/Director.h"
#include "online/ADs.h"
#include "os/Clock.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

MainScene* MainScene::create() {
    auto* scene = new MainScene();
    return eng::finishCreate(scene, scene->init());
}

bool MainScene::init() {
    if (!initWithMainForm("map", true)) return false;
    // Cleared only once the main form is up; a failed init leaves the flag as it was.
    GameData::getInstance()->isChangingScene = false;
    BackKey::listen(this, &MainScene::onKey);
    return true;
}

// After the children have entered, so that the leaves enter the stage once.
void MainScene::onEnter() {
    AppScene::onEnter();
    if (GameData::getInstance()->isChangingWithLoading) RuntimeConfigManager::addLeafWhenFirstOpenScene(nullptr);
}

void MainScene::onKey(eng::KeyCode code) {
    if (code != eng::KeyCode::KEY_BACK) {
        CinderpodBible::use(code, nullptr);
        return;
    }
    const BackKey::Decision decision = BackKey::decide(BackKey::mapRules());
    switch (decision.step) {
        case BackKey::Step::Close: BackKey::closeByName(decision.popUp); break;
        case BackKey::Step::CloseStandby: BackKey::closeStandby(true); break;
        case BackKey::Step::Leave: quit(); break;
        case BackKey::Step::Nothing: break;
    }
}

void MainScene::quit() {
    qz::UIManager* ui = qz::UIManager::getInstance();
    if (qz::UIBase* form = ui->popUpFormByName(QUIT_FORM, false)) {
        // The button is looked up only if the form opened, and the interstitial check below runs
        // either way.
        if (auto* confirm = form->findChildByName<qz::UIButton>(QUIT_FORM, "bt2"))
            confirm->setTouchEndCallback([](qz::UIBase*) { eng::Director::getInstance()->end(); });
    }
    // A plain text comparison, so the stored date must use the same unpadded form as
    // getTodayDateStr.
    if (UserManager::getInstance()->getUserRef()->dateOfFirstPlay != getTodayDateStr())
        ADs::getInstance()->showExitInter();
}

std::string MainScene::getTodayDateStr() {
    const std::tm local = sys::localTime(sys::time());
    // tm_year counts from 1900 and tm_mon from 0, so 100, 0 and day 5 give "2000-1-5".
    return std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-" +
           std::to_string(local.tm_mday);
}

}  // namespace zub
