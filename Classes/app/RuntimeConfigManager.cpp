#include "app/RuntimeConfigManager.h"

#include "engine/base/Log.h"
#include "os/ProcessRegistry.h"
#include "zubCore/component/teach/TeachManager.h"
#include "zubCore/component/teach/UIDefaultTeachType.h"

namespace zub {

namespace {
std::vector<RuntimeConfigManager::SceneRequest> sceneRequests;
RuntimeConfigManager::EnterHook enterHook;
const bool requestsEnlisted =
    sys::ProcessRegistry::enlistValue("RuntimeConfigManager::requests", [] { sceneRequests.clear(); });
const bool hookEnlisted = sys::ProcessRegistry::enlistValue("RuntimeConfigManager::enterHook", [] { enterHook = nullptr; });
}  // namespace

void RuntimeConfigManager::enterToNextScene(int state, bool withLoading) {
    eng::logInfo("enterToNextScene: state %d%s (no scene switcher yet)", state, withLoading ? " with loading" : "");
    sceneRequests.push_back({state, withLoading});
    if (enterHook) {
        const EnterHook hook = enterHook;  // it may replace itself
        hook(state, withLoading);
    }
}

void RuntimeConfigManager::setEnterHook(EnterHook hook) { enterHook = std::move(hook); }

const std::vector<RuntimeConfigManager::SceneRequest>& RuntimeConfigManager::requests() { return sceneRequests; }

void RuntimeConfigManager::clearRequests() { sceneRequests.clear(); }

void RuntimeConfigManager::registerTeachType() {
    std::vector<qz::TeachSourceTypeCallBackData> records;
    qz::registerUIDefaultTeachType(records);
    qz::TeachManager* runner = qz::TeachManager::getInstance();
    for (qz::TeachSourceTypeCallBackData& record : records)
        runner->registerTeachSourceTypeCallBack(record.type, std::move(record));
}

}  // namespace zub
