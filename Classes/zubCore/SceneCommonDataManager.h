#pragma once

#include <string>
#include <vector>

#include "zubCore/SingletonT.h"

namespace qz {

// The common scene list: scene names by index.
class SceneCommonDataManager : public SingletonT<SceneCommonDataManager> {
public:
    void setSceneNames(std::vector<std::string> names) { _sceneNames = std::move(names); }
    int getSceneCount() const { return static_cast<int>(_sceneNames.size()); }
    // The empty name for an index outside the list.
    const std::string& getSceneName(int index) const;

private:
    std::vector<std::string> _sceneNames;
};

}  // namespace qz
