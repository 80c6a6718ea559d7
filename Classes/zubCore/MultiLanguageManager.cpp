/*
 * Reads a JSON file of texts into a map and answers lookups from it. Both lookups go through
 * ensureLoaded, which reads the default file unless initWithFile has already run. A caller that
 * wants another file therefore loads it before the first lookup.
 */
#include "zubCore/MultiLanguageManager.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace qz {

bool MultiLanguageManager::initWithFile(const std::string& path) {
    // Set before anything is read, so a missing or malformed file is tried once and not again at
    // each lookup.
    _loaded = true;
    _texts.clear();
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(path);
    if (text.empty()) {
        eng::logWarn("texts \"%s\": missing or empty", path.c_str());
        return false;
    }
    rapidjson::Document doc;
    // The iterative parser does not recurse, so deep nesting cannot use up the call stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (doc.HasParseError()) {
        eng::logError("texts \"%s\": offset %zu: %s", path.c_str(), doc.GetErrorOffset(),
                      rapidjson::GetParseError_En(doc.GetParseError()));
        return false;
    }
    if (!doc.IsObject() || !doc.HasMember("texts") || !doc["texts"].IsObject()) {
        eng::logError("texts \"%s\": no \"texts\" object", path.c_str());
        return false;
    }
    for (const auto& entry : doc["texts"].GetObject()) {
        if (!entry.value.IsString()) {
            eng::logWarn("texts \"%s\": \"%s\" is not a text; left out", path.c_str(), entry.name.GetString());
            continue;
        }
        // A key that occurs twice keeps its later text.
        _texts[entry.name.GetString()] = std::string(entry.value.GetString(), entry.value.GetStringLength());
    }
    return true;
}

void MultiLanguageManager::ensureLoaded() {
    if (!_loaded) initWithFile(DEFAULT_FILE);
}

std::string MultiLanguageManager::getString(const std::string& key, int /*interpretation*/, bool /*useDefault*/) {
    ensureLoaded();
    auto it = _texts.find(key);
    return it == _texts.end() ? std::string() : it->second;
}

bool MultiLanguageManager::hasString(const std::string& key) {
    ensureLoaded();
    return _texts.count(key) > 0;
}

}  // namespace qz
