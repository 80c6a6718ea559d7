/*
 * Runs the level scene around the battle form: entering plays the reveal and leaving closes the
 * banner. A press of the back key asks BackKey for one decision and carries out that single step,
 * so stacked popups take several presses; other keys go to the developer panel.
 */
#include "app/GameScene.h"

#include "app/BackKey.h"
#include "app/CinderpodBible.h"
#include "app/RuntimeConfigManager.h"
#include "engine/base/FinishCreate.h"
#include "online/QuarvSDK.h"
#include "player/GameData.h"

namespace zub {

GameScene* GameScene::create() {
    auto* scene = new GameScene();
    return eng::finishCreate(scene, scene->init());
}

bool GameScene::init() {
    if (!initWithMainForm("battleui", true)) return false;
    // Reached only when the main form loaded; a failed init() leaves the flag as it was.
    GameData::getInstance()->isChangingScene = false;
    BackKey::listen(this, &GameScene::onKey);
    return true;
}

void GameScene::onEnter() {
    AppScene::onEnter();
    RuntimeConfigManager::addLeafWhenFirstOpenScene(nullptr);
}

void GameScene::onExit() {
    QuarvSDK::closeBanner();
    AppScene::onExit();
}

void GameScene::onKey(eng::KeyCode code) {
    if (code != eng::KeyCode::KEY_BACK) {
        CinderpodBible::use(code, nullptr);
        return;
    }
    const BackKey::Decision decision = BackKey::decide(BackKey::levelRules());
    switch (decision.step) {
        case BackKey::Step::Close: BackKey::closeByName(decision.popUp); break;
        case BackKey::Step::CloseStandby: BackKey::closeStandby(false); break;
        case BackKey::Step::Leave: QuarvSDK::onQuit(); break;
        case BackKey::Step::Nothing: break;
    }
}

}  // namespace zub
