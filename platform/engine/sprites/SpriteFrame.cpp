/*
 * Holds a reference-counted description of a picture on a texture. The factories all pass through
 * initWithTexture, and the frame keeps its own reference on the texture until it is replaced or
 * the frame is destroyed.
 */
#include "engine/sprites/SpriteFrame.h"

#include "engine/base/FinishCreate.h"
#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"

namespace eng {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return createWithTexture(Director::getInstance()->getTextureCache()->addImage(filename), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // An untrimmed picture is its own box: no offset, and an original size equal to the
    // rectangle's.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* frame = new SpriteFrame();
    return finishCreate(frame, frame->initWithTexture(texture, rect, rotated, offset, originalSize));
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    // A frame needs a texture from the start; this is also where a file that failed to load ends
    // up.
    if (texture == nullptr) return false;
    setTexture(texture);
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

SpriteFrame::~SpriteFrame() {
    if (_texture) _texture->release();
}

void SpriteFrame::setTexture(Texture2D* texture) {
    // Retaining first keeps the texture alive when the same one is set again.
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

}  // namespace eng
