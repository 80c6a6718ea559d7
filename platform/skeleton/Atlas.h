#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Texture2D;
}

namespace skel {

struct AtlasPage {
    std::string name;  // the image file, relative to the atlas's folder
    int width = 0, height = 0;
    std::string format, filter, repeat;
    bool pma = false;
    eng::Texture2D* texture = nullptr;  // held by the texture cache
};

class AtlasRegion {
public:
    std::string name;
    AtlasPage* page = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    int originalWidth = 0, originalHeight = 0;
    int offsetX = 0, offsetY = 0;
    int index = -1;
    bool rotate = false;
    float u = 0, v = 0, u2 = 0, v2 = 0;
};

// The atlas text: pages, each followed by its regions. A page image loads through the loader;
// a page the loader cannot give fails the whole atlas.
class Atlas {
public:
    using TextureLoader = std::function<eng::Texture2D*(const std::string& path)>;

    // Null, with the reason logged, when the file is missing or malformed.
    static std::unique_ptr<Atlas> createFromFile(const std::string& path, const TextureLoader& loader = {});
    static std::unique_ptr<Atlas> createFromText(const std::string& text, const std::string& folder,
                                                 const std::string& fileForLog, const TextureLoader& loader);
    // Loads page images through the director's texture cache.
    static eng::Texture2D* loadThroughTextureCache(const std::string& path);

    AtlasRegion* findRegion(const std::string& name) const;
    const std::vector<std::unique_ptr<AtlasPage>>& getPages() const { return _pages; }
    const std::vector<std::unique_ptr<AtlasRegion>>& getRegions() const { return _regions; }

    // A page name must stay inside the atlas's folder.
    static bool isSafePageName(const std::string& name);

private:
    std::vector<std::unique_ptr<AtlasPage>> _pages;
    std::vector<std::unique_ptr<AtlasRegion>> _regions;
};

}  // namespace skel
