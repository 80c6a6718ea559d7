#include "engine/images/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/images/Image.h"
#include "engine/images/Texture2D.h"

namespace eng {

TextureCache::~TextureCache() {
    removeAllTextures();
}

std::string TextureCache::keyOf(const std::string& path) const {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string key = keyOf(path);
    auto it = _textures.find(key);
    if (it != _textures.end()) return it->second;
    Data bytes = FileUtils::getInstance()->getDataFromFile(path);
    Image image;
    const bool decoded = !bytes.isNull() && image.initWithImageData(bytes.getBytes(), bytes.getSize());
    auto* texture = new Texture2D();
    if (!decoded || !texture->initWithImage(&image)) {
        texture->release();
        if (_reported.insert(key).second)
            logError("cannot load the texture %s: %s", path.c_str(), bytes.isNull() ? "no such file" : "not a PNG");
        return nullptr;
    }
    _textures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (image == nullptr || key.empty()) return nullptr;
    auto it = _textures.find(key);
    if (it != _textures.end()) return it->second;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    _textures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = _textures.find(key);
    if (it == _textures.end()) it = _textures.find(keyOf(key));
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second != texture) continue;
        it->second->release();
        _textures.erase(it);
        return;
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = _textures.find(key);
    if (it == _textures.end()) it = _textures.find(keyOf(key));
    if (it == _textures.end()) return;
    it->second->release();
    _textures.erase(it);
}

void TextureCache::removeAllTextures() {
    for (auto& entry : _textures) entry.second->release();
    _textures.clear();
    _reported.clear();
}

}  // namespace eng
