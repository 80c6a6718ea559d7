#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "zubCore/SingletonT.h"

namespace qz {

// Per-scene object data: the object list of a scene file and the object base-info table.
class SceneDataManager : public SingletonT<SceneDataManager> {
public:
    using ObjectInfo = std::pair<int8_t, int16_t>;

    static std::string getSceneFilePath(const std::string& sceneName);

    // One (final byte, value 13) pair per object record of the scene's file, in file order;
    // empty when the file is missing or damaged.
    std::vector<ObjectInfo> loadSceneObjectInfo(int sceneIndex) const;

    void resizeObjectBaseInfo(int rows, int columns);
    // Cells outside the table are ignored.
    void setObjectBaseInfo(int row, int column, int value);
    int getObjectBaseInfo(int row, int column) const;

private:
    bool inTable(int row, int column) const;

    std::vector<std::vector<int>> _objectBaseInfo;
};

}  // namespace qz
