/*
 * Builds and draws a node made of one textured quad. The factories end in initWithTexture or
 * initWithSpriteFrame, which feed setTexture and setTextureRect; these and the flip setters record
 * state and then call updateQuad, which works out the corners and texture coordinates ahead of
 * drawing. draw copies that stored quad, tints the copy and hands it to the renderer. The sprite
 * holds one reference on its texture, taken in setTexture and given back on replacement or
 * destruction.
 */
#include "engine/sprites/Sprite.h"

#include <utility>

#include "engine/base/FinishCreate.h"
#include "engine/base/Log.h"
#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/AutoPolygon.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace eng {

Sprite* Sprite::create() {
    return createWithInit<Sprite>();
}

Sprite* Sprite::create(const std::string& filename) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (texture == nullptr) return nullptr;
    return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

// The null test belongs here because initWithTexture accepts a null texture, which is how init
// makes an empty sprite. The && also keeps a null texture from reaching initWithTexture.
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    auto* sprite = new Sprite();
    return finishCreate(sprite, texture != nullptr && sprite->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    return finishCreate(sprite, frame != nullptr && sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    // A missing frame is said by the cache.
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite* Sprite::create(const PolygonInfo& polygon) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(polygon.filename);
    if (texture == nullptr || polygon.isEmpty()) return nullptr;
    const Rect& box = polygon.rect;
    // The box stands for the untrimmed picture and the bounds for the part drawn. With a box of
    // 0,0 100x100 and bounds of 10,20 40x40, the centres are (50,50) and (30,40), so the offset is
    // (-20, 10): left of the centre and above it.
    const Rect& in = polygon.bounds;
    // Frame offsets are y up; texture rectangles are y down.
    const Vec2 offset(in.getMidX() - box.getMidX(), box.getMidY() - in.getMidY());
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, in, false, offset, box.size));
}

Sprite::~Sprite() {
    if (_texture) _texture->release();
}

bool Sprite::init() {
    return initWithTexture(nullptr, Rect::ZERO, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    setGLProgramState(
        GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    _texture = nullptr;
    // The order matters: while _rect is still empty, setTexture takes the whole texture as the
    // rectangle, and the setTextureRect call after it puts the caller's rectangle in place.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // initWithTexture has sized the sprite to the trimmed rectangle; this second pass brings in
    // the frame's offset and its untrimmed size.
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    // The new texture is retained before the old one is released, so a release that frees
    // something the new one depends on cannot take it away first.
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    // Blend function and colour mode change together, since a premultiplied texture needs
    // premultiplied vertex colours. A custom blend function must therefore be set after the
    // texture; setting the same texture again returns early and keeps it.
    const bool premultiplied = texture == nullptr || texture->hasPremultipliedAlpha();
    _blendFunc = BlendFunc::forAlpha(premultiplied);
    _opacityModifyRGB = premultiplied;
    // An existing rectangle is kept, but its texture coordinates are fractions of the texture's
    // size, so the quad has to be rebuilt for the new texture.
    if (texture != nullptr && _rect.size.width == 0.0f && _rect.size.height == 0.0f)
        setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
    else
        updateQuad();
}

void Sprite::setTexture(const std::string& filename) {
    // A file that does not load yields null here, which clears the current texture rather than
    // keeping it.
    setTexture(Director::getInstance()->getTextureCache()->addImage(filename));
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rectRotated = rotated;
    _rect = rect;
    // The content size must be in place before updateQuad, which centres the rectangle inside it.
    setContentSize(untrimmedSize);
    updateQuad();
}

// Derives _offsetPosition, the corners and the texture coordinates from the rectangle, content
// size, offset, flips and texture. Call it after changing one of these; colours are left to draw.
void Sprite::updateQuad() {
    Vec2 relative = _unflippedOffset;
    if (_flippedX) relative.x = -relative.x;
    if (_flippedY) relative.y = -relative.y;
    // Turns an offset between centres into the lower left corner. For content 100x80, a rectangle
    // of 60x40 and an offset of (5,-10), the corner is (25,10). Flipped in x it is (15,10), so the
    // 15 units that were free on the right are now on the left.
    _offsetPosition = Vec2(relative.x + (_contentSize.width - _rect.size.width) / 2,
                           relative.y + (_contentSize.height - _rect.size.height) / 2);
    const float x1 = _offsetPosition.x, y1 = _offsetPosition.y;
    const float x2 = x1 + _rect.size.width, y2 = y1 + _rect.size.height;
    _quad.bl.vertices = Vec3(x1, y1, 0);
    _quad.br.vertices = Vec3(x2, y1, 0);
    _quad.tl.vertices = Vec3(x1, y2, 0);
    _quad.tr.vertices = Vec3(x2, y2, 0);

    // Without a texture the divisor is 1, which avoids dividing by zero.
    const float w = _texture ? static_cast<float>(_texture->getPixelsWide()) : 1.0f;
    const float h = _texture ? static_cast<float>(_texture->getPixelsHigh()) : 1.0f;
    if (_rectRotated) {
        // Stored a quarter turn clockwise: the picture's top-left corner is the region's top-right.
        float left = _rect.origin.x / w, right = (_rect.origin.x + _rect.size.height) / w;
        // Width and height trade places on the page: a 30x50 picture stored at (10,20) covers x 10
        // to 60 and y 20 to 50. Its horizontal axis runs down the page, so flipping in x swaps top
        // and bottom, and flipping in y swaps left and right.
        float top = _rect.origin.y / h, bottom = (_rect.origin.y + _rect.size.width) / h;
        if (_flippedX) std::swap(top, bottom);
        if (_flippedY) std::swap(left, right);
        _quad.bl.texCoords = {left, top};
        _quad.br.texCoords = {left, bottom};
        _quad.tl.texCoords = {right, top};
        _quad.tr.texCoords = {right, bottom};
    } else {
        float left = _rect.origin.x / w, right = (_rect.origin.x + _rect.size.width) / w;
        float top = _rect.origin.y / h, bottom = (_rect.origin.y + _rect.size.height) / h;
        if (_flippedX) std::swap(left, right);
        if (_flippedY) std::swap(top, bottom);
        _quad.bl.texCoords = {left, bottom};
        _quad.br.texCoords = {right, bottom};
        _quad.tl.texCoords = {left, top};
        _quad.tr.texCoords = {right, top};
    }
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return;
    // The offset is stored first because setTextureRect ends in updateQuad, which reads it. A
    // texture change may rebuild the quad with the old rectangle for a moment; the last call
    // settles it.
    _unflippedOffset = frame->getOffset();
    if (frame->getTexture() != _texture) setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    // An unknown name gives null, which the other overload ignores, so the sprite goes on showing
    // what it had.
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (_texture == nullptr) return nullptr;
    // The stored offset is the unflipped one, so the frame describes the picture without the
    // sprite's flips.
    return SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffset, _contentSize);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Texture and rectangle alone decide; offset, rotation and untrimmed size are not compared.
    return frame != nullptr && frame->getTexture() == _texture && frame->getRect() == _rect;
}

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX == flipped) return;
    _flippedX = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY == flipped) return;
    _flippedY = flipped;
    updateQuad();
}

Color4B Sprite::quadColor() const {
    return pixel::vertexColor(_displayedColor, _displayedOpacity, _opacityModifyRGB);
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer->isRecording() || _rect.size.width <= 0.0f || _rect.size.height <= 0.0f) return;
    // The colours go into a copy, so _quad keeps its geometry only and getQuad does not show the
    // tint used for drawing.
    V3F_C4B_T2F_Quad quad = _quad;
    const Color4B c = quadColor();
    quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = c;
    renderer->addQuads(_globalZOrder, _texture, _blendFunc, _glProgramState, &quad, 1, transform);
}

}  // namespace eng
