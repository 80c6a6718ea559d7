#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "zubCore/SingletonT.h"

class FrameLoader;

// The kinds of resource the title form's per-frame loader takes.
enum kFrameLoaderType {
    kFrameLoaderJson = 0,
    kFrameLoaderPlist = 1,
    kFrameLoaderXml = 2,
    kFrameLoaderZip = 3,
    kFrameLoaderMusic = 4,
    kFrameLoaderSound = 5,
    kFrameLoaderSfx = 6,
    kFrameLoaderPng = 7,
    kFrameLoaderJpg = 8,
    kFrameLoaderPvr = 9,
    kFrameLoaderSkeleton = 10,
    kFrameLoaderTexture = 11,
};

// The lists of resource files by kind that "resourceConfig.json" names (docs/app-content.md),
// one per kind, kept for the life of the process (qz::SingletonT<ResourceManager>).
class ResourceManager {
public:
    static constexpr size_t KIND_COUNT = 12;
    // Name to kind; a name that is not a kind is entered with kind 0 when a file uses it.
    static std::map<std::string, int> RESOURCE_TYPES;

    ResourceManager();

    // Appends the file's lists to the ones held. A file that is missing, does not parse or whose
    // root is not an object adds nothing and answers false.
    bool loadResourceConfig(const char* path);
    const std::vector<std::string>& getList(int kind) const;
    // Every listed file into the loader, kind by kind from 0 to 11, each list in its order.
    void initFrameLoader(FrameLoader& loader) const;
    size_t getListCount() const { return _lists.size(); }

private:
    std::vector<std::vector<std::string>> _lists;
};
