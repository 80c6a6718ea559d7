/*
 * Sorts the file names of a JSON config into one list per resource kind and later feeds those
 * lists to a frame loader. The kind number found through the name table is also the index of the
 * list, so table values must stay below KIND_COUNT. Loading only appends: reading the same config
 * twice lists its files twice.
 */
#include "app/ResourceManager.h"

#include "app/FrameLoader.h"

#include <rapidjson/document.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "os/ProcessRegistry.h"

namespace {

const std::map<std::string, int> KIND_NAMES = {
    {"json", kFrameLoaderJson},   {"plist", kFrameLoaderPlist}, {"xml", kFrameLoaderXml},
    {"zip", kFrameLoaderZip},     {"music", kFrameLoaderMusic}, {"sound", kFrameLoaderSound},
    {"sfx", kFrameLoaderSfx},     {"png", kFrameLoaderPng},     {"jpg", kFrameLoaderJpg},
    {"pvr", kFrameLoaderPvr},     {"skeleton", kFrameLoaderSkeleton}, {"texture", kFrameLoaderTexture},
};

// Names a file adds to the table go again with a process reset.
const bool tableEnlisted = sys::ProcessRegistry::enlistValue(
    "ResourceManager::RESOURCE_TYPES", [] { ResourceManager::RESOURCE_TYPES = KIND_NAMES; });

}  // namespace

// Copied from KIND_NAMES, which must stay defined above it, as globals of one source file are
// initialised in order.
std::map<std::string, int> ResourceManager::RESOURCE_TYPES = KIND_NAMES;

ResourceManager::ResourceManager() : _lists(KIND_COUNT) {}

const std::vector<std::string>& ResourceManager::getList(int kind) const {
    // Shared by all out-of-range kinds, so the returned reference stays valid.
    static const std::vector<std::string> none;
    return kind >= 0 && static_cast<size_t>(kind) < _lists.size() ? _lists[static_cast<size_t>(kind)] : none;
}

bool ResourceManager::loadResourceConfig(const char* path) {
    _lists.resize(KIND_COUNT);
    const std::string name = path ? path : "";
    const std::string text = name.empty() ? std::string() : eng::FileUtils::getInstance()->getStringFromFile(name);
    rapidjson::Document doc;
    if (text.empty() || doc.Parse(text.c_str(), text.size()).HasParseError() || !doc.IsObject()) {
        eng::logWarn("ResourceManager: %s is no JSON object of resource lists", name.c_str());
        return false;
    }
    for (const auto& member : doc.GetObject()) {
        // Skipped before the table is touched, so an empty or non-array member does not enter its
        // name.
        if (!member.value.IsArray() || member.value.Empty()) continue;
        const std::string kindName(member.name.GetString(), member.name.GetStringLength());
        // An existing name keeps its kind: "png" gives 7. An unknown "font" is entered with 0, and
        // its files join the json list.
        const int kind = RESOURCE_TYPES.emplace(kindName, kFrameLoaderJson).first->second;
        for (const auto& file : member.value.GetArray())
            if (file.IsString()) _lists[static_cast<size_t>(kind)].emplace_back(file.GetString(), file.GetStringLength());
    }
    return true;
}

void ResourceManager::initFrameLoader(FrameLoader& loader) const {
    for (size_t kind = 0; kind < KIND_COUNT; ++kind)
        for (const std::string& name : getList(static_cast<int>(kind))) loader.add(name, static_cast<int>(kind));
}
