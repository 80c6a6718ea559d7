/*
 * Drops the earlier forms first, even if the engine's init then fails.
 */
#include "zubCore/BaseScene.h"

#include "zubCore/UIManager.h"

namespace qz {

bool BaseScene::init() {
    UIManager::getInstance()->clearSceneForms();
    return eng::Scene::init();
}

}  // namespace qz
