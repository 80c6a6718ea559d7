/*
 * Builds a shared record for a skeleton name: the atlas, the skeleton data read against it and an
 * optional binary table of actions with their boxes. The atlas is looked up under the skeleton's
 * own name first and then through a map, shared by all records, that names the atlas a skeleton
 * borrows. A missing or unreadable atlas or skeleton makes the whole build fail with null, while a
 * bad action table only leaves the record without actions.
 */
#include "zubCore/component/cache/SpineAnimationData.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "os/ProcessRegistry.h"
#include "skeleton/SkeletonJson.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/component/stream/InputStream.h"

namespace qz {

// Skeleton name to atlas name. It must stay above the enlisting below, since variables in one
// source file are initialised in order.
std::map<std::string, std::string> SpineAnimationData::ATLAS_MAP;

namespace {

const bool kAtlasMapEnlisted =
    sys::ProcessRegistry::enlistValue("qz::SpineAnimationData::ATLAS_MAP", [] { SpineAnimationData::ATLAS_MAP.clear(); });

// Empty parts are kept: "a,,b" gives "a", "" and "b", and text without the separator comes back as
// one part.
std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Use path only when the answer is true.
bool existingPath(const std::string& pattern, const std::string& name, std::string& path) {
    return GlobleConfig::formatPath(pattern, name, path) && eng::FileUtils::getInstance()->isFileExist(path);
}

eng::Rect boxOf(InputStream& in) {
    // Declarators are evaluated left to right, which fixes the read order. Reading inside the Rect
    // call would leave that order open. Corners (-10, 0) and (30, 50) give a box 40 wide and 50
    // high.
    const float x1 = in.ReadJInt16(), y1 = in.ReadJInt16(), x2 = in.ReadJInt16(), y2 = in.ReadJInt16();
    return eng::Rect(x1, y1, x2 - x1, y2 - y1);
}

}  // namespace

void SpineAnimationData::loadAtlasMap() {
    (void)kAtlasMapEnlisted;
    // A filled map is taken as loaded. After a missing or empty file the next call tries again.
    if (!ATLAS_MAP.empty()) return;
    auto* files = eng::FileUtils::getInstance();
    const std::string& path = GlobleConfig::getInstance()->atlasMapPath;
    if (!files->isFileExist(path)) return;
    std::string text = files->getStringFromFile(path);
    // Without this a Windows line end would leave a carriage return on the last skeleton name of
    // each line.
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
    for (const std::string& line : splitOn(text, '\n')) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string atlasName = line.substr(0, colon);
        // A line "hero:hero_a,hero_b" maps both names to "hero". A skeleton listed twice keeps the
        // later line's atlas.
        for (const std::string& skeleton : splitOn(line.substr(colon + 1), ','))
            if (!skeleton.empty()) ATLAS_MAP[skeleton] = atlasName;
    }
}

std::string SpineAnimationData::findAtlasPath(const std::string& name) {
    const std::string& pattern = GlobleConfig::getInstance()->atlasPathPattern;
    std::string path;
    if (existingPath(pattern, name, path)) return path;
    // The map is read only once a skeleton without an atlas of its own turns up.
    loadAtlasMap();
    const auto mapped = ATLAS_MAP.find(name);
    if (mapped != ATLAS_MAP.end() && existingPath(pattern, mapped->second, path)) return path;
    return "";
}

std::shared_ptr<SpineAnimationData> SpineAnimationData::build(const std::string& name) {
    const GlobleConfig* config = GlobleConfig::getInstance();
    auto record = std::make_shared<SpineAnimationData>();
    const std::string atlasPath = findAtlasPath(name);
    // The test also fills the record's jsonPath, which later calls need.
    if (!existingPath(config->skeletonPathPattern, name, record->jsonPath) || atlasPath.empty()) {
        eng::Log::missing("skeleton", name);
        return nullptr;
    }
    // The record owns the atlas because the reader works on a bare pointer to it, and
    // createAnimation uses it again later.
    record->atlas = skel::Atlas::createFromFile(atlasPath, skel::Atlas::loadThroughTextureCache);
    if (!record->atlas) return nullptr;
    skel::SkeletonJson reader(record->atlas.get());
    record->skeletonData = reader.readSkeletonDataFile(record->jsonPath);
    if (!record->skeletonData) return nullptr;
    std::string tablePath;
    // The result is ignored on purpose: a record without actions is still usable.
    if (GlobleConfig::formatPath(config->actionTablePathPattern, name, tablePath)) record->readActionTable(tablePath);
    return record;
}

bool SpineAnimationData::readActionTable(const std::string& path) {
    _actions.clear();
    _indexByName.clear();
    // The table is optional, so a missing file counts as success with no actions.
    if (!eng::FileUtils::getInstance()->isFileExist(path)) return true;
    InputStream in(path);
    // These leading blocks are read only to move the stream forward to the actions. The failed
    // test ends the loops early when a count promises more than the file holds.
    for (int blocks = in.ReadJInt16(); blocks > 0 && !in.failed(); --blocks) {
        in.ReadStringUTF8();
        for (int pairs = in.ReadJInt16(); pairs > 0 && !in.failed(); --pairs) {
            in.ReadStringUTF8();
            in.ReadJInt16();
        }
    }
    // Collected aside, so a table cut short leaves no half-read actions in the record.
    std::vector<Action> actions;
    for (int count = in.ReadJInt16(); count > 0 && !in.failed(); --count) {
        Action action;
        action.name = in.ReadStringUTF8();
        action.attackBox = boxOf(in);
        action.collisionBox = boxOf(in);
        actions.push_back(std::move(action));
    }
    if (in.failed() || in.invalid()) {
        eng::logWarn("action table %s: cut short, ignored", path.c_str());
        return false;
    }
    _actions = std::move(actions);
    // emplace keeps the first entry, so a repeated name finds its lowest index.
    for (size_t i = 0; i < _actions.size(); ++i) _indexByName.emplace(_actions[i].name, static_cast<int>(i));
    return true;
}

const std::string& SpineAnimationData::getActionNameByIndex(int index) const {
    // A reference is returned, so the empty answer needs a string that outlives the call.
    static const std::string kNone;
    const Action* action = getAction(index);
    return action ? action->name : kNone;
}

int SpineAnimationData::getActionIndexByName(const std::string& name) const {
    const auto found = _indexByName.find(name);
    return found == _indexByName.end() ? -1 : found->second;
}

// The pointer leads into the action list and is good until the table is read again or the record
// goes.
const SpineAnimationData::Action* SpineAnimationData::getAction(int index) const {
    return index >= 0 && index < getActionCount() ? &_actions[index] : nullptr;
}

}  // namespace qz
