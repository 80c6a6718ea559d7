#include "app/RuntimeConfigManager.h"

#include "engine/base/Log.h"
#include "os/ProcessRegistry.h"

namespace zub {

namespace {
std::vector<RuntimeConfigManager::SceneRequest> sceneRequests;
const bool requestsEnlisted =
    sys::ProcessRegistry::enlistValue("RuntimeConfigManager::requests", [] { sceneRequests.clear(); });
}  // namespace

void RuntimeConfigManager::enterToNextScene(int state, bool withLoading) {
    eng::logInfo("enterToNextScene: state %d%s (no scene switcher yet)", state, withLoading ? " with loading" : "");
    sceneRequests.push_back({state, withLoading});
}

const std::vector<RuntimeConfigManager::SceneRequest>& RuntimeConfigManager::requests() { return sceneRequests; }

void RuntimeConfigManager::clearRequests() { sceneRequests.clear(); }

}  // namespace zub
