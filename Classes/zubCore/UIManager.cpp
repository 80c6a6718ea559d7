#include "zubCore/UIManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"

namespace qz {

eng::Node* UIManager::popUpFormByName(const std::string& name, bool /*animated*/) {
    _requested.push_back(name);
    eng::logWarn("form \"%s\" is not registered", name.c_str());
    return nullptr;
}

void UIManager::registerUIRefreshFunction(const std::string& name, std::function<void()> function) {
    _refreshFunctions[name].push_back(std::move(function));
}

void UIManager::callUIRefreshFunctionsWithName(const std::string& name, bool deferred) {
    if (!deferred) {
        auto it = _refreshFunctions.find(name);
        if (it == _refreshFunctions.end()) return;
        // A copy: a function may register another.
        const std::vector<std::function<void()>> functions = it->second;
        for (const auto& function : functions) function();
        return;
    }
    if (std::find(_queued.begin(), _queued.end(), name) != _queued.end()) return;
    _queued.push_back(name);
    if (_queued.size() > 1) return;
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([] {
        // A reset between the raise and the pass leaves nothing queued.
        if (hasInstance()) getInstance()->runQueued();
    });
}

void UIManager::runQueued() {
    const std::vector<std::string> names = std::move(_queued);
    _queued.clear();
    for (const std::string& name : names) callUIRefreshFunctionsWithName(name, false);
}

}  // namespace qz
