/*
 * Finds or builds shared textures and holds them by key in a reference-counting map. Loading a
 * path resolves its key, looks in the map, then reads, decodes and stores on a miss. The pointers
 * returned are borrowed, so a caller that keeps one past a removal must retain it.
 */
#include "engine/images/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/images/Texture2D.h"

namespace eng {

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

std::string TextureCache::keyOf(const std::string& path) const {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    // A path that cannot be resolved serves as its own key.
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string key = keyOf(path);
    if (Texture2D* known = _textures.at(key)) return known;
    Data bytes = FileUtils::getInstance()->getDataFromFile(path);
    Image image;
    const bool decoded = !bytes.isNull() && image.initWithImageData(bytes.getBytes(), bytes.getSize());
    auto* texture = new Texture2D();
    if (!decoded || !texture->initWithImage(&image)) {
        texture->release();
        // insert gives true the first time a key is added; removeAllTextures empties the set, so
        // the file can be logged again afterwards.
        if (_reported.insert(key).second)
            logError("cannot load the texture %s: %s", path.c_str(),
                     bytes.isNull() ? "no such file" : "not a PNG or JPEG image");
        return nullptr;
    }
    keep(key, texture);
    return texture;
}

void TextureCache::keep(const std::string& key, Texture2D* texture) {
    _textures.insert(key, texture);
    // The insert must come first: releasing earlier would give up the creator's reference before
    // the map holds the texture.
    texture->release();
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (image == nullptr || key.empty()) return nullptr;
    if (Texture2D* known = _textures.at(key)) return known;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    keep(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    Texture2D* texture = _textures.at(key);
    // Keys given with an Image are stored as written, so the literal key is tried before the
    // resolved path.
    return texture ? texture : _textures.at(keyOf(key));
}

void TextureCache::removeTexture(Texture2D* texture) {
    _textures.eraseObject(texture);
}

void TextureCache::removeTextureForKey(const std::string& key) {
    _textures.erase(_textures.contains(key) ? key : keyOf(key));
}

void TextureCache::removeAllTextures() {
    _textures.clear();
    _reported.clear();
}

}  // namespace eng
