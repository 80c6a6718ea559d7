#include "zubCore/UIManager.h"

#include "engine/base/Log.h"

namespace qz {

eng::Node* UIManager::popUpFormByName(const std::string& name, bool /*animated*/) {
    _requested.push_back(name);
    eng::logWarn("form \"%s\" is not registered", name.c_str());
    return nullptr;
}

}  // namespace qz
