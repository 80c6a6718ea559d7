/*
 * Cuts a sprite frame into a three by three grid and stretches the cells to the content size.
 * updateQuads computes positions and texture coordinates from the frame rectangle, the cap insets,
 * the content size and the texture's pixel size, and runs again when the insets or the content
 * size are set. draw only adds the colour and submits the nine stored quads together.
 */
#include "engine/sprites/Scale9Sprite.h"

#include <algorithm>

#include "engine/base/FinishCreate.h"
#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace eng {

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& capInsets) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    if (texture == nullptr) return nullptr;
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())),
                                 capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    // A null frame skips the init, which would dereference it, and counts as a failure.
    return finishCreate(sprite, frame != nullptr && sprite->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
}

Scale9Sprite::~Scale9Sprite() {
    if (_texture) _texture->release();
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!Node::init()) return false;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    // Texture, frame rectangle, insets and content size must all be in place before updateQuads
    // reads them. The size is written straight to the field, so the quads are built once, at the
    // end.
    setTexture(frame->getTexture());
    _frameRect = frame->getRect();
    _capInsets = capInsets;
    _contentSize = _frameRect.size;
    updateQuads();
    return true;
}

void Scale9Sprite::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    // A change of texture replaces the blend function, so a custom one has to be set after the
    // texture.
    _blendFunc = BlendFunc::forAlpha(texture == nullptr || texture->hasPremultipliedAlpha());
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    _capInsets = capInsets;
    updateQuads();
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    updateQuads();
}

void Scale9Sprite::updateQuads() {
    const float w = _frameRect.size.width, h = _frameRect.size.height;
    Rect centre = _capInsets;
    // A 30 by 30 frame without insets gets a centre of 10 by 10 at (10, 10).
    if (centre.size.width <= 0.0f || centre.size.height <= 0.0f) centre = Rect(w / 3, h / 3, w / 3, h / 3);
    // Picture columns left to right and rows top to bottom, in pixels.
    const float cols[4] = {0, centre.getMinX(), centre.getMaxX(), w};
    const float rows[4] = {0, centre.getMinY(), centre.getMaxY(), h};
    const float left = cols[1], right = w - cols[2], top = rows[1], bottom = h - rows[2];
    // Shrinks the corners only when they do not fit: 10 and 10 in a width of 16 scale by 0.8 to 8
    // each, which leaves a centre of no width. Each axis has its own scale, so corners may be
    // squashed in one direction.
    const float sx = (left + right > _contentSize.width && left + right > 0) ? _contentSize.width / (left + right) : 1;
    const float sy = (top + bottom > _contentSize.height && top + bottom > 0) ? _contentSize.height / (top + bottom) : 1;
    // Drawn columns left to right and rows bottom to top.
    const float xs[4] = {0, left * sx, _contentSize.width - right * sx, _contentSize.width};
    const float ys[4] = {0, bottom * sy, _contentSize.height - top * sy, _contentSize.height};
    // Without a texture the divisor is 1; draw submits nothing in that case.
    const float tw = _texture ? static_cast<float>(_texture->getPixelsWide()) : 1.0f;
    const float th = _texture ? static_cast<float>(_texture->getPixelsHigh()) : 1.0f;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            V3F_C4B_T2F_Quad& q = _quads[row * 3 + col];
            const float x1 = xs[col], x2 = xs[col + 1];
            // Row 0 is the top of the picture but ys counts from the bottom, so it takes the span
            // from ys[2] to ys[3].
            const float y1 = ys[2 - row], y2 = ys[3 - row];
            // Cell offsets start at the frame's place in the texture: a frame at x 64 in a texture
            // 256 wide has its left edge at u 0.25.
            const float u1 = (_frameRect.origin.x + cols[col]) / tw, u2 = (_frameRect.origin.x + cols[col + 1]) / tw;
            const float v1 = (_frameRect.origin.y + rows[row]) / th, v2 = (_frameRect.origin.y + rows[row + 1]) / th;
            q.tl.vertices = Vec3(x1, y2, 0);
            q.bl.vertices = Vec3(x1, y1, 0);
            q.tr.vertices = Vec3(x2, y2, 0);
            q.br.vertices = Vec3(x2, y1, 0);
            // The top corners take v1, the smaller value, because texture rows count downward
            // while positions count upward.
            q.tl.texCoords = {u1, v1};
            q.bl.texCoords = {u1, v2};
            q.tr.texCoords = {u2, v1};
            q.br.texCoords = {u2, v2};
        }
    }
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer->isRecording() || _texture == nullptr) return;
    const Color4B c = pixel::vertexColor(_displayedColor, _displayedOpacity, _texture->hasPremultipliedAlpha());
    V3F_C4B_T2F_Quad quads[9];
    // Colour goes onto copies at draw time, so a change of colour or opacity needs no updateQuads.
    for (int i = 0; i < 9; ++i) {
        quads[i] = _quads[i];
        quads[i].tl.colors = quads[i].bl.colors = quads[i].tr.colors = quads[i].br.colors = c;
    }
    renderer->addQuads(_globalZOrder, _texture, _blendFunc, _glProgramState, quads, 9, transform);
}

}  // namespace eng
