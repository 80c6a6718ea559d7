#include "app/CoverScene.h"

#include "app/BackKey.h"
#include "app/RuntimeConfigManager.h"
#include "engine/base/FinishCreate.h"
#include "engine/base/Log.h"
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
    // onJumpLevel listens once the developer events exist (CinderpodBible::registJumpLevel).
    eng::logDebug("title scene: no developer events to listen to yet");
    return true;
}

void CoverScene::onKey(eng::KeyCode code) {
    // Other keys go to the developer panel (CinderpodBible::use), which does nothing here.
    if (code == eng::KeyCode::KEY_BACK) QuarvSDK::onQuit();
}

void CoverScene::onJumpLevel(int level) {
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([level] {
        GameData::getInstance()->levelId = level;
        RuntimeConfigManager::enterToNextScene(RuntimeConfigManager::LEVEL, true);
    });
}

}  // namespace zub
