/*
 * Loads the ordered list of scene names from a JSON array and serves them by index.
 */
#include "zubCore/SceneCommonDataManager.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include <rapidjson/document.h>

namespace qz {

bool SceneCommonDataManager::initWithFile(const std::string& path) {
    _sceneNames.clear();
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(path);
    rapidjson::Document doc;
    if (text.empty() || doc.Parse(text.c_str(), text.size()).HasParseError() || !doc.IsArray()) {
        eng::logError("SceneCommonDataManager: %s is no JSON array of scene names", path.c_str());
        return false;
    }
    // Filled apart from the member, so one bad entry refuses the whole file; skipping it would
    // shift the index of every later scene.
    std::vector<std::string> names;
    for (const auto& entry : doc.GetArray()) {
        if (!entry.IsString() || entry.GetStringLength() == 0) {
            // The number of names gathered so far is also the index of the bad entry, counted from
            // 0.
            eng::logError("SceneCommonDataManager: %s: entry %zu is not a scene name", path.c_str(), names.size());
            return false;
        }
        names.emplace_back(entry.GetString(), entry.GetStringLength());
    }
    _sceneNames = std::move(names);
    return true;
}

const std::string& SceneCommonDataManager::getSceneName(int index) const {
    // Static, because the method answers a reference that must outlive the call.
    static const std::string EMPTY;
    if (index < 0 || static_cast<size_t>(index) >= _sceneNames.size()) return EMPTY;
    return _sceneNames[static_cast<size_t>(index)];
}

}  // namespace qz
