#pragma once

#include <string>
#include <vector>

#include "zubCore/SingletonT.h"

namespace qz {

// The common scene list: scene names by index, from "Scene/scene.config" (a JSON array of
// names, docs/app-content.md).
class SceneCommonDataManager : public SingletonT<SceneCommonDataManager> {
public:
    // False, with the list empty, for a file that is missing, not JSON, not an array or holds
    // anything but non-empty texts.
    bool initWithFile(const std::string& path);
    int getSceneCount() const { return static_cast<int>(_sceneNames.size()); }
    // The empty name for an index outside the list.
    const std::string& getSceneName(int index) const;

private:
    std::vector<std::string> _sceneNames;
};

}  // namespace qz
