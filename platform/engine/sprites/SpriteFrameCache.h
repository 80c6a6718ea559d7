#pragma once

#include <set>
#include <string>

#include "engine/base/RefMap.h"
#include "engine/base/Value.h"

namespace eng {

class SpriteFrame;
class Texture2D;

// Sprite frames by name, loaded from sheets: a property list of frames over one texture page
// (the layout is in docs/rendering.md).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    // Tests: drops every frame and the instance.
    static void destroyInstance();

    // False, with nothing added, when the list is missing or malformed or its page does not load.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same over a texture the caller gives.
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const { return _loadedFiles.count(plist) != 0; }

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return _frames.contains(name); }
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache() = default;
    bool addFrames(const std::string& plist, const ValueMap& sheet, Texture2D* texture);
    static std::string pagePath(const std::string& plist, const ValueMap& sheet);

    RefMap<SpriteFrame> _frames;
    std::set<std::string> _loadedFiles;
};

}  // namespace eng
