/*
 * Asks for the world map scene, either directly or from the exit callback of a popped-up form.
 */
#include "screens/LeaveLevelRoute.h"

#include "app/RuntimeConfigManager.h"
#include "engine/base/Log.h"
#include "zubCore/UIManager.h"

namespace zub {

void LeaveLevelRoute::toMap() {
    RuntimeConfigManager::enterToNextScene(RuntimeConfigManager::WORLD_MAP, true);
}

void LeaveLevelRoute::toMapThroughLoseLife() {
    qz::UIBase* notice = qz::UIManager::getInstance()->popUpFormByName(LOSE_LIFE_FORM, false);
    if (!notice) {
        eng::logWarn("\"%s\" does not open: straight to the world map", LOSE_LIFE_FORM);
        toMap();
        return;
    }
    // The callback captures nothing, so it depends on no object still being alive.
    notice->setOnExitCallback([] { toMap(); });
}

}  // namespace zub
