/*
 * Turns atlas text into pages and regions with texture coordinates. The text is read line by line,
 * with the open page and region deciding what each line means. Then the page images are loaded,
 * and last the regions' coordinates are computed, since a page without a size takes it from its
 * texture. The atlas owns both pages and regions, and a region points to its page. A failed parse
 * or load logs a warning and drops the whole atlas.
 */
#include "skeleton/Atlas.h"

#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"

namespace skel {

namespace {

// Strips carriage returns too, so text with Windows line ends reads the same. A line of blanks
// becomes empty and so ends a page.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// "a, b" into two integers; false unless both are numbers.
bool readPair(const std::string& value, int& a, int& b) {
    const auto comma = value.find(',');
    if (comma == std::string::npos) return false;
    const std::string first = trim(value.substr(0, comma)), second = trim(value.substr(comma + 1));
    char* end = nullptr;
    a = static_cast<int>(std::strtol(first.c_str(), &end, 10));
    // On an empty string strtol also stops at the terminator, so emptiness needs its own test;
    // "12px" fails because parsing stops at the p.
    if (first.empty() || *end) return false;
    b = static_cast<int>(std::strtol(second.c_str(), &end, 10));
    return !second.empty() && !*end;
}

// Gives false only for a malformed pair, which makes createFromText fail the whole atlas.
bool readRegionKey(AtlasRegion& region, const std::string& key, const std::string& value) {
    if (key == "rotate") { region.rotate = value == "true" || value == "90"; return true; }
    if (key == "xy") return readPair(value, region.x, region.y);
    if (key == "size") return readPair(value, region.width, region.height);
    if (key == "orig") return readPair(value, region.originalWidth, region.originalHeight);
    if (key == "offset") return readPair(value, region.offsetX, region.offsetY);
    if (key == "index") { region.index = static_cast<int>(std::strtol(value.c_str(), nullptr, 10)); return true; }
    return true;  // unknown keys are ignored
}

bool readPageKey(AtlasPage& page, const std::string& key, const std::string& value) {
    if (key == "size") return readPair(value, page.width, page.height);
    if (key == "format") page.format = value;
    else if (key == "filter") page.filter = value;
    else if (key == "repeat") page.repeat = value;
    else if (key == "pma") page.pma = value == "true";
    return true;
}

void finishRegion(AtlasRegion& region) {
    const AtlasPage& page = *region.page;
    if (page.width <= 0 || page.height <= 0) return;
    // Region sizes are those of the upright image, so a turned one has its sides swapped on the
    // page: 30 by 10 at x 100 on a page 200 wide covers 10 pixels across, u 0.5 to 0.55.
    const int w = region.rotate ? region.height : region.width;
    const int h = region.rotate ? region.width : region.height;
    region.u = static_cast<float>(region.x) / page.width;
    region.v = static_cast<float>(region.y) / page.height;
    region.u2 = static_cast<float>(region.x + w) / page.width;
    region.v2 = static_cast<float>(region.y + h) / page.height;
    if (region.originalWidth == 0) region.originalWidth = region.width;
    if (region.originalHeight == 0) region.originalHeight = region.height;
}

}  // namespace

// Refuses a leading slash, backslashes and ".." as a path part. Whole parts are compared, so
// "../a.png" is refused while "a..b.png" passes.
bool Atlas::isSafePageName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    std::stringstream parts(name);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part == ".." || part.find('\\') != std::string::npos) return false;
    return true;
}

eng::Texture2D* Atlas::loadThroughTextureCache(const std::string& path) {
    return eng::Director::getInstance()->getTextureCache()->addImage(path);
}

std::unique_ptr<Atlas> Atlas::createFromFile(const std::string& path, const TextureLoader& loader) {
    auto* files = eng::FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        eng::logWarn("atlas %s: no such file", path.c_str());
        return nullptr;
    }
    const auto slash = path.find_last_of('/');
    // Keeps the slash, because page names are appended directly: "ui/hero.atlas" gives "ui/".
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    return createFromText(files->getStringFromFile(path), folder, path, loader ? loader : loadThroughTextureCache);
}

std::unique_ptr<Atlas> Atlas::createFromText(const std::string& text, const std::string& folder,
                                             const std::string& fileForLog, const TextureLoader& loader) {
    auto atlas = std::make_unique<Atlas>();
    std::stringstream lines(text);
    std::string raw;
    int lineNo = 0;
    AtlasPage* page = nullptr;
    AtlasRegion* region = nullptr;
    auto fail = [&](const char* why) {
        eng::logWarn("atlas %s: line %d: %s", fileForLog.c_str(), lineNo, why);
        return nullptr;
    };
    while (std::getline(lines, raw)) {
        ++lineNo;
        const std::string line = trim(raw);
        // A blank line closes the page, so the next line without a colon names a new one.
        if (line.empty()) { page = nullptr; region = nullptr; continue; }
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            if (!page) {
                if (!isSafePageName(line)) return fail("page image outside the atlas folder");
                // Separate allocations keep page addresses fixed while the list grows, which the
                // regions' page pointers rely on.
                atlas->_pages.push_back(std::make_unique<AtlasPage>());
                page = atlas->_pages.back().get();
                page->name = line;
                continue;
            }
            atlas->_regions.push_back(std::make_unique<AtlasRegion>());
            region = atlas->_regions.back().get();
            region->name = line;
            region->page = page;
            continue;
        }
        if (!page) return fail("a key before any page");
        const std::string key = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
        // Keys ahead of the page's first region name describe the page, later ones the latest
        // region.
        const bool ok = region ? readRegionKey(*region, key, value) : readPageKey(*page, key, value);
        if (!ok) return fail("malformed value");
    }
    for (auto& p : atlas->_pages) {
        p->texture = loader(folder + p->name);
        if (!p->texture) {
            eng::logWarn("atlas %s: page %s does not load", fileForLog.c_str(), p->name.c_str());
            return nullptr;
        }
        if (p->width <= 0 || p->height <= 0) {
            p->width = p->texture->getPixelsWide();
            p->height = p->texture->getPixelsHigh();
        }
    }
    for (auto& r : atlas->_regions) finishRegion(*r);
    return atlas;
}

AtlasRegion* Atlas::findRegion(const std::string& name) const {
    // The first match wins when names repeat, and the pointer lives only as long as the atlas
    // keeps the region.
    for (const auto& r : _regions)
        if (r->name == name) return r.get();
    return nullptr;
}

}  // namespace skel
