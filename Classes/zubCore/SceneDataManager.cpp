/*
 * Turns a scene index into a file path and reads that file's object records, and holds a separate
 * table of integers by row and column. The records are read strictly in sequence, so fields nobody
 * needs still have to be read to reach the next one. The table is not filled from the file: it is
 * sized and set by callers.
 */
#include "zubCore/SceneDataManager.h"

#include "engine/base/Log.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/SceneCommonDataManager.h"
#include "zubCore/component/stream/InputStream.h"

namespace qz {

namespace {

// Counted from 0, so a record needs at least 14 values to have it.
constexpr int KEPT_VALUE = 13;

// The reads must match the file field by field, as one left out would shift everything after it. A
// negative count skips no entries.
void skipHeader(InputStream& stream) {
    stream.ReadStringUTF8();
    stream.ReadJInt32();
    for (int i = 0; i < 3; ++i) stream.ReadStringUTF8();
    const int16_t count = stream.ReadJInt16();
    for (int16_t i = 0; i < count && !stream.failed(); ++i) {
        stream.ReadJInt16();
        stream.ReadInt8();
        stream.ReadInt8();
        stream.ReadStringUTF8();
    }
}

SceneDataManager::ObjectInfo readObject(InputStream& stream) {
    for (int i = 0; i < 3; ++i) stream.ReadStringUTF8();
    stream.ReadJInt16();
    const int16_t valueCount = stream.ReadJInt16();
    // Stays -1 when the record has 13 values or fewer.
    int16_t kept = -1;
    for (int16_t i = 0; i < valueCount && !stream.failed(); ++i) {
        const int16_t value = stream.ReadJInt16();
        if (i == KEPT_VALUE) kept = value;
    }
    // The byte comes after the values in the file, so it can be read only once the loop is done.
    return {stream.ReadInt8(), kept};
}

}  // namespace

std::string SceneDataManager::getSceneFilePath(const std::string& sceneName) {
    std::string path;
    // For a path over the length limit formatPath leaves it empty, and that is what the caller
    // gets.
    GlobleConfig::formatPath(GlobleConfig::getInstance()->scenePathPattern, sceneName, path);
    return path;
}

std::vector<SceneDataManager::ObjectInfo> SceneDataManager::loadSceneObjectInfo(int sceneIndex) const {
    // An index outside the scene list gives an empty name, which the default pattern turns into
    // "Scene/.sc".
    const std::string path =
        getSceneFilePath(SceneCommonDataManager::getInstance()->getSceneName(sceneIndex));
    InputStream stream(path);
    std::vector<ObjectInfo> objects;
    if (stream.invalid()) return objects;
    skipHeader(stream);
    const uint16_t count = stream.ReadJUInt16();
    for (uint16_t i = 0; i < count && !stream.failed(); ++i) objects.push_back(readObject(stream));
    if (stream.failed()) {
        eng::logError("SceneDataManager: scene file %s is truncated", path.c_str());
        objects.clear();
    }
    return objects;
}

bool SceneDataManager::inTable(int row, int column) const {
    // The row is checked first, since the column check looks into that row.
    return row >= 0 && static_cast<size_t>(row) < _objectBaseInfo.size() && column >= 0 &&
           static_cast<size_t>(column) < _objectBaseInfo[static_cast<size_t>(row)].size();
}

void SceneDataManager::resizeObjectBaseInfo(int rows, int columns) {
    // Sets every cell to 0 and drops the old values; a negative size counts as 0.
    _objectBaseInfo.assign(static_cast<size_t>(rows > 0 ? rows : 0),
                           std::vector<int>(static_cast<size_t>(columns > 0 ? columns : 0), 0));
}

void SceneDataManager::setObjectBaseInfo(int row, int column, int value) {
    if (inTable(row, column)) _objectBaseInfo[static_cast<size_t>(row)][static_cast<size_t>(column)] = value;
}

int SceneDataManager::getObjectBaseInfo(int row, int column) const {
    return inTable(row, column) ? _objectBaseInfo[static_cast<size_t>(row)][static_cast<size_t>(column)] : 0;
}

}  // namespace qz
