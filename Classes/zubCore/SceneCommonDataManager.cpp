#include "zubCore/SceneCommonDataManager.h"

namespace qz {

const std::string& SceneCommonDataManager::getSceneName(int index) const {
    static const std::string EMPTY;
    if (index < 0 || static_cast<size_t>(index) >= _sceneNames.size()) return EMPTY;
    return _sceneNames[static_cast<size_t>(index)];
}

}  // namespace qz
