#pragma once

#include <set>
#include <string>

#include "engine/base/RefMap.h"

namespace eng {

class Image;
class Texture2D;

// Textures by key, shared by every user. A path is decoded once, through the file utilities (so a
// file delegate applies), and kept under its full path. A missing or undecodable file answers
// null and is logged once.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    Texture2D* addImage(const std::string& path);
    // A decoded image under a key of the caller's; an existing texture of that key is kept.
    Texture2D* addImage(Image* image, const std::string& key);
    // By the key it was added under, or by the full path of a file name.
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }

private:
    std::string keyOf(const std::string& path) const;

    // Handing a new texture to the map: it takes the texture's first reference.
    void keep(const std::string& key, Texture2D* texture);

    RefMap<Texture2D> _textures;
    std::set<std::string> _reported;
};

}  // namespace eng
