/*
 * Keeps the levels of a level file in one shared manager, keyed by level number. Loading parses an
 * array and adds its elements one at a time, recording those it leaves out in a skipped list. A
 * single level can later be replaced from text, but it must pass a full load first, which file
 * elements do not go through here.
 */
#include "board/LevelManager.h"

#include <rapidjson/error/en.h>

#include "board/BigIntTools.h"
#include "board/JsonUtils.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "os/ProcessRegistry.h"

LevelManager* LevelManager::getInstance() {
    // Never destroyed, and emptied in place: callers keep the pointer.
    static LevelManager* instance = [] {
        auto* made = new LevelManager();
        // The reset assigns a fresh manager over the old one, so levels handed out earlier by
        // get() do not outlive it.
        sys::ProcessRegistry::enlistValue("LevelManager", [] { *getInstance() = LevelManager(); });
        return made;
    }();
    return instance;
}

LevelManager::LevelManager() {
    BigIntTools::init();
}

bool LevelManager::initialize(const std::string& fileName) {
    const std::string name = fileName.empty() ? DEFAULT_FILE : fileName;
    std::string text = eng::FileUtils::getInstance()->getStringFromFile(name);
    if (text.empty()) {
        eng::logError("level file %s is missing or empty", name.c_str());
        return false;
    }
    return initializeFromText(text, name);
}

// Levels already held are not cleared, so a second file adds to them. True means the text was an
// array, even if elements were skipped; a failed parse leaves the levels as they were.
bool LevelManager::initializeFromText(const std::string& text, const std::string& name) {
    skipped.clear();
    rapidjson::Document doc;
    if (!rapidjson::Utils::read(text, doc)) {
        eng::logError("level file %s does not parse: %s at offset %zu", name.c_str(),
                      rapidjson::GetParseError_En(doc.GetParseError()), doc.GetErrorOffset());
        return false;
    }
    if (!doc.IsArray()) {
        eng::logError("level file %s is not an array of levels", name.c_str());
        return false;
    }
    for (rapidjson::SizeType i = 0; i < doc.Size(); ++i) addElement(doc[i], i, name);
    return true;
}

void LevelManager::addElement(const rapidjson::Value& element, size_t index, const std::string& name) {
    Level level(element);
    if (!level.valid) {
        eng::logError("level file %s: element %zu skipped: %s", name.c_str(), index, level.errors.c_str());
        // -1 marks an element without a usable level number.
        skipped.push_back({index, -1, level.errors});
        return;
    }
    if (levels.count(level.totalLevel) != 0) {
        eng::logWarn("level file %s: element %zu repeats level %d; the first one stays", name.c_str(), index,
                     level.totalLevel);
        skipped.push_back({index, level.totalLevel, "repeats an earlier level"});
        return;
    }
    // Copied out first, so the key does not depend on a level that is being moved from.
    const int number = level.totalLevel;
    levels.emplace(number, std::move(level));
}

// Works on a local level until all checks have passed, so a refusal cannot disturb the stored one.
// The number inside the text decides which level is replaced; an unknown number is added.
bool LevelManager::replaceLevel(const std::string& version, const std::string& text) {
    Level level(text);
    if (!level.valid) {
        eng::logError("downloaded level (version %s) is not a level element (%s); the stored level stays",
                      version.c_str(), level.errors.c_str());
        return false;
    }
    level.version = version;
    if (!level.load()) {
        eng::logError("downloaded level %d (version %s) refused; the stored level stays", level.totalLevel,
                      version.c_str());
        return false;
    }
    const int number = level.totalLevel;
    auto found = levels.find(number);
    if (found != levels.end()) {
        found->second = std::move(level);  // in place: callers keep their address
    } else {
        levels.emplace(number, std::move(level));
    }
    return true;
}

// Null for an unknown number. The level is handed out as stored, without calling load(), so the
// caller has to do that and heed its result.
Level* LevelManager::get(int number) {
    auto found = levels.find(number);
    return found == levels.end() ? nullptr : &found->second;
}
