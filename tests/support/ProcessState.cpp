#include "tests/support/ProcessState.h"

#include "board/GameMapInitialLogic.h"
#include "board/GamePlayConfig.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/MessageBox.h"
#include "online/DcUtil.h"
#include "os/Seam.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "zubCore/TeachManager.h"
#include "zubCore/UIManager.h"

namespace m3test {

eng::Scene* startFreshScene() {
    eng::Director::getInstance()->reset();
    eng::Log::clear();
    eng::MessageBox::clear();
    sys::Seam::seedAll(7);
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    return scene;
}

void resetProcessState() {
    eng::Director::getInstance()->reset();
    GamePlayConfig::resetTestSettings();
    GameMapInitialLogic::colorAttemptLimit = GameMapInitialLogic::COLOR_ATTEMPTS;
    GameData::resetInstance();
    UserManager::resetInstance();
    DcUtil::levelInfo = LevelInfo();
    qz::TeachManager::destroyInstance();
    qz::UIManager::destroyInstance();
    sys::Seam::reset();
}

}  // namespace m3test
