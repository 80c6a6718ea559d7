/*
 * Reads sheets into frames and keeps them by name. addSpriteFramesWithFile skips a sheet already
 * marked as loaded, reads the list, finds its page texture and passes both to addFrames, which
 * checks the whole sheet before storing anything. _frames holds the frames and _loadedFiles the
 * paths of the sheets read, and removeSpriteFrames empties the two together.
 */
#include "engine/sprites/SpriteFrameCache.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/sprites/SpriteFrame.h"
#include "os/ProcessRegistry.h"

namespace eng {

namespace {

// Returns a reference to the pointer itself, so getInstance and destroyInstance read and write the
// same slot.
SpriteFrameCache*& instanceSlot() {
    static SpriteFrameCache* instance = nullptr;
    return instance;
}

// Gives a reference into the map, or to the shared null value when the key is absent, so the map
// must outlive the result.
const Value& field(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

// One frame of a sheet; false when its fields are missing or it does not lie on the page.
bool readFrame(const ValueMap& entry, Texture2D* page, SpriteFrame*& out) {
    for (const char* key : {"x", "y", "width", "height"})
        if (!field(entry, key).isNumber()) return false;
    const Rect rect(field(entry, "x").asFloat(), field(entry, "y").asFloat(), field(entry, "width").asFloat(),
                    field(entry, "height").asFloat());
    const bool rotated = field(entry, "rotated").asBool();
    // A turned picture takes its height across the page and its width down it. A 30x50 picture at
    // x 100 on a page 140 wide would end at 130 upright, but turned it ends at 150 and is refused.
    const float spanX = rotated ? rect.size.height : rect.size.width;
    const float spanY = rotated ? rect.size.width : rect.size.height;
    if (rect.origin.x < 0 || rect.origin.y < 0 || rect.size.width <= 0 || rect.size.height <= 0 ||
        rect.origin.x + spanX > page->getPixelsWide() || rect.origin.y + spanY > page->getPixelsHigh())
        return false;
    // An untrimmed frame may leave out its original size; each side then falls back to the
    // rectangle's own.
    Size original = rect.size;
    if (field(entry, "originalWidth").isNumber()) original.width = field(entry, "originalWidth").asFloat();
    if (field(entry, "originalHeight").isNumber()) original.height = field(entry, "originalHeight").asFloat();
    const Vec2 offset(field(entry, "offsetX").asFloat(), field(entry, "offsetY").asFloat());
    out = SpriteFrame::createWithTexture(page, rect, rotated, offset, original);
    return out != nullptr;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    SpriteFrameCache*& instance = instanceSlot();
    if (instance == nullptr) {
        instance = new SpriteFrameCache();
        sys::ProcessRegistry::enlistInstance("eng::SpriteFrameCache", &SpriteFrameCache::destroyInstance);
    }
    return instance;
}

void SpriteFrameCache::destroyInstance() {
    // Undoes the enlisting done in getInstance, so the registry does not keep a callback for an
    // instance that is gone. A later getInstance creates and enlists a new one.
    sys::ProcessRegistry::withdraw(&SpriteFrameCache::destroyInstance);
    delete instanceSlot();
    instanceSlot() = nullptr;
}

// The page name in the metadata is taken relative to the sheet's folder: "ui/hud.plist" naming
// "page.png" gives "ui/page.png". Without a name the sheet's extension is replaced, giving
// "ui/hud.png".
std::string SpriteFrameCache::pagePath(const std::string& plist, const ValueMap& sheet) {
    const size_t slash = plist.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : plist.substr(0, slash + 1);
    const Value& metadata = field(sheet, "metadata");
    if (metadata.getType() == Value::Type::MAP) {
        const std::string name = field(metadata.asValueMap(), "textureFileName").asString();
        if (!name.empty()) return folder + name;
    }
    const size_t dot = plist.find_last_of('.');
    // A dot before the last slash belongs to a folder, so "v1.2/hud" becomes "v1.2/hud.png" and
    // not "v1.png".
    return (dot == std::string::npos || (slash != std::string::npos && dot < slash) ? plist : plist.substr(0, dot)) +
           ".png";
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    ValueMap sheet = PropertyList::readFile(plist);
    if (sheet.empty()) return false;
    const std::string page = pagePath(plist, sheet);
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(page);
    if (texture == nullptr) {
        logError("the sheet %s has no page %s", plist.c_str(), page.c_str());
        return false;
    }
    return addFrames(plist, sheet, texture);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (texture == nullptr) return false;
    // The mark goes by the sheet's path alone, so for a sheet already loaded the given texture is
    // not used.
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    ValueMap sheet = PropertyList::readFile(plist);
    return !sheet.empty() && addFrames(plist, sheet, texture);
}

bool SpriteFrameCache::addFrames(const std::string& plist, const ValueMap& sheet, Texture2D* texture) {
    const Value& frames = field(sheet, "frames");
    if (frames.getType() != Value::Type::MAP) {
        logError("the sheet %s lists no frames", plist.c_str());
        return false;
    }
    // Frames are gathered here first, so one malformed entry returns false with the cache
    // untouched.
    std::vector<std::pair<std::string, SpriteFrame*>> made;
    for (const auto& [name, entry] : frames.asValueMap()) {
        SpriteFrame* frame = nullptr;
        if (entry.getType() != Value::Type::MAP || !readFrame(entry.asValueMap(), texture, frame)) {
            logError("the sheet %s has a malformed frame %s", plist.c_str(), name.c_str());
            return false;
        }
        made.emplace_back(name, frame);
    }
    for (auto& [name, frame] : made) addSpriteFrame(frame, name);
    // Marked only once its frames are stored, so a sheet that failed can be tried again.
    _loadedFiles.insert(plist);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    _frames.insert(name, frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = _frames.at(name);
    // An empty name also gives null, but without a log entry.
    if (!frame && !name.empty()) Log::missing("frame", name);
    return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    _frames.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    // The marks must go with the frames; otherwise adding a sheet again would return true and load
    // nothing.
    _loadedFiles.clear();
}

}  // namespace eng
