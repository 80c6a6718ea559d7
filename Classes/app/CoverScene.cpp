/*
 * Builds the title scene and routes its two inputs: key presses, where back goes to the Java side
 * and other keys to the developer panel, and the panel's level jumps, which wait for the scheduler
 * before the scene changes.
 */
#include "app/CoverScene.h"

#include "app/BackKey.h"
#include "app/CinderpodBible.h"
#include "app/RuntimeConfigManager.h"
#include "engine/base/FinishCreate.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "online/QuarvSDK.h"
#include "player/GameData.h"

namespace zub {

CoverScene* CoverScene::create() {
    auto* scene = new CoverScene();
    return eng::finishCreate(scene, scene->init());
}

bool CoverScene::init() {
    if (!initWithMainForm("cover", true)) return false;
    BackKey::listen(this, &CoverScene::onKey);
    CinderpodBible::attachJumpLevel(this, &CoverScene::onJumpLevel);
    return true;
}

void CoverScene::onKey(eng::KeyCode code) {
    if (code == eng::KeyCode::KEY_BACK)
        QuarvSDK::onQuit();
    else
        CinderpodBible::use(code, nullptr);
}

void CoverScene::onJumpLevel(int level) {
    // The level is captured by value, because the function runs after this call has returned.
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([level] {
        GameData::getInstance()->levelId = level;
        RuntimeConfigManager::enterToNextScene(RuntimeConfigManager::LEVEL, true);
    });
}

}  // namespace zub
