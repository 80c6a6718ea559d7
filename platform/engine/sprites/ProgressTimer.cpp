/*
 * Draws a cropped copy of a sprite's quad. The setters clamp their input to range; at draw time
 * shownPart turns percentage, midpoint and rate into a rectangle of fractions, and shownQuad cuts
 * that rectangle out of the sprite's quad and colours it. The sprite supplies quad, texture, blend
 * and tint, while the placement comes from the timer's own transform.
 */
#include "engine/sprites/ProgressTimer.h"

#include <algorithm>

#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"

namespace eng {
namespace {

// The argument order matters for NaN: the comparison fails and std::max returns its first
// argument, 0.
float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// The span [low, high] of one axis: its length centred on the midpoint, kept inside 0..1.
void axisSpan(float midpoint, float length, float& low, float& high) {
    // Midpoint 0 with length 0.4 first gives -0.2 to 0.2, then shifts to 0 to 0.4. Midpoint 1 ends
    // as 0.6 to 1. The shifts keep the length, so the bar grows away from the edge.
    low = midpoint - length / 2.0f;
    high = midpoint + length / 2.0f;
    if (low < 0.0f) {
        high -= low;
        low = 0.0f;
    }
    if (high > 1.0f) {
        low -= high - 1.0f;
        high = 1.0f;
    }
    // Rounding in the shifts can leave low a hair below 0 when the length is near 1.
    low = clamp01(low);
}

// A corner of the quad at fractions (fx, fy) from its bottom left, position and texture alike.
V3F_C4B_T2F corner(const V3F_C4B_T2F_Quad& q, float fx, float fy) {
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    // Blends along the bottom and top edges by fx, then between the two by fy. Positions and
    // texture coordinates use the same fractions, so the picture is cropped, not squeezed. The
    // colours are left for shownQuad.
    auto at = [&](float bl, float br, float tl, float tr) {
        return lerp(lerp(bl, br, fx), lerp(tl, tr, fx), fy);
    };
    V3F_C4B_T2F v;
    v.vertices = Vec3(at(q.bl.vertices.x, q.br.vertices.x, q.tl.vertices.x, q.tr.vertices.x),
                      at(q.bl.vertices.y, q.br.vertices.y, q.tl.vertices.y, q.tr.vertices.y), 0.0f);
    v.texCoords.u = at(q.bl.texCoords.u, q.br.texCoords.u, q.tl.texCoords.u, q.tr.texCoords.u);
    v.texCoords.v = at(q.bl.texCoords.v, q.br.texCoords.v, q.tl.texCoords.v, q.tr.texCoords.v);
    return v;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* timer = new ProgressTimer();
    timer->init();
    timer->setAnchorPoint(Vec2(0.5f, 0.5f));
    timer->setSprite(sprite);
    timer->autorelease();
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (_sprite) _sprite->release();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    setRetained(_sprite, sprite);
    // The size is copied at this moment; a later change of the sprite's size is not followed.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = std::min(100.0f, std::max(0.0f, percentage));
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    _midpoint = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    _barChangeRate = Vec2(clamp01(rate.x), clamp01(rate.y));
}

Rect ProgressTimer::shownPart() const {
    float alpha = _percentage / 100.0f;
    // Reversed, 25 percent shows what 75 percent otherwise would.
    if (_reverse) alpha = 1.0f - alpha;
    float lowX, highX, lowY, highY;
    // At 25 percent with a rate of (1, 0), x has length 0.25 and y the full 1. A rate of 0.5 still
    // shows half of its axis at 0 percent.
    axisSpan(_midpoint.x, 1.0f - _barChangeRate.x + alpha * _barChangeRate.x, lowX, highX);
    axisSpan(_midpoint.y, 1.0f - _barChangeRate.y + alpha * _barChangeRate.y, lowY, highY);
    return {lowX, lowY, highX - lowX, highY - lowY};
}

V3F_C4B_T2F_Quad ProgressTimer::shownQuad() const {
    // Needs a sprite; draw checks for one before calling.
    const V3F_C4B_T2F_Quad& whole = _sprite->getQuad();
    Rect part = shownPart();
    V3F_C4B_T2F_Quad quad;
    quad.bl = corner(whole, part.getMinX(), part.getMinY());
    quad.br = corner(whole, part.getMaxX(), part.getMinY());
    quad.tl = corner(whole, part.getMinX(), part.getMaxY());
    quad.tr = corner(whole, part.getMaxX(), part.getMaxY());
    const Color3B& own = _displayedColor;
    const Color3B& tint = _sprite->getColor();
    // The timer's displayed colour and opacity are combined with the sprite's own, so tinting
    // either one shows.
    Color3B color(pixel::mul(own.r, tint.r), pixel::mul(own.g, tint.g), pixel::mul(own.b, tint.b));
    uint8_t opacity = pixel::mul(_displayedOpacity, _sprite->getOpacity());
    quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors =
        pixel::vertexColor(color, opacity, _sprite->isOpacityModifyRGB());
    return quad;
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer->isRecording() || !_sprite || !_sprite->getTexture()) return;
    Rect part = shownPart();
    if (part.size.width <= 0.0f || part.size.height <= 0.0f) return;
    V3F_C4B_T2F_Quad quad = shownQuad();
    // The local quad may be passed by pointer because addQuads copies its vertices before
    // returning.
    renderer->addQuads(_globalZOrder, _sprite->getTexture(), _sprite->getBlendFunc(),
                       _sprite->getGLProgramState(), &quad, 1, transform);
}

}  // namespace eng
