/*
 * Turns the recorded path of a moving head into a textured triangle strip. Setting a position only
 * stores the head; update ages and drops points and then records the head, and draw rebuilds the
 * whole mesh from the surviving points. Points stay in order of age, which both the dropping of
 * old ones and the run of texture coordinates rely on.
 */
#include "engine/render/MotionStreak.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/base/FinishCreate.h"
#include "engine/images/Texture2D.h"
#include "engine/images/TextureCache.h"
#include "engine/nodes/Director.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/VertexTypes.h"

namespace eng {
namespace {

// Two vertices per point make 32768 at this limit, so the highest index, 32767, fits in 16 bits.
constexpr size_t kMaxPoints = 16384;

}  // namespace

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   const std::string& path) {
    Texture2D* texture = path.empty() ? nullptr : Director::getInstance()->getTextureCache()->addImage(path);
    return create(fade, minSeg, stroke, color, texture);
}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   Texture2D* texture) {
    auto* streak = new MotionStreak();
    return finishCreate(streak, streak->initWith(fade, minSeg, stroke, color, texture));
}

MotionStreak::~MotionStreak() {
    if (_texture) _texture->release();
}

bool MotionStreak::initWith(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture) {
    if (!Node::init()) return false;
    // Drawing divides by the fade time, so zero and negative values become a tiny positive one.
    _fade = fade > 0.0f ? fade : 0.0001f;
    _minSeg = std::max(0.0f, minSeg);
    _stroke = stroke;
    setColor(color);
    setTexture(texture);
    setAnchorPoint(Vec2::ZERO);
    scheduleUpdate();
    return true;
}

void MotionStreak::setTexture(Texture2D* texture) { setRetained(_texture, texture); }

void MotionStreak::setPosition(const Vec2& position) {
    _head = position;
    _headSet = true;
}

void MotionStreak::reset() {
    _points.clear();
    // Makes the next update skip the distance test, since the last added position is left as it
    // was.
    _added = false;
}

void MotionStreak::update(float dt) {
    for (Point& point : _points) point.age += dt;
    // All points age by the same step and newer ones are at the back, so the expired ones form a
    // prefix ending at the first live point.
    auto alive = std::find_if(_points.begin(), _points.end(), [this](const Point& p) { return p.age < _fade; });
    _points.erase(_points.begin(), alive);
    // Until a position has been set, no point is recorded at the default head.
    if (!_headSet) return;
    // With a minimum segment of 0 even a resting head passes this test and adds a point every
    // update.
    if (!_added || _lastAdded.distance(_head) >= _minSeg) {
        _points.push_back({_head, 0.0f});
        _lastAdded = _head;
        _added = true;
    }
    // The strip's indices are 16 bits wide.
    if (_points.size() > kMaxPoints) _points.erase(_points.begin(), _points.end() - kMaxPoints);
}

void MotionStreak::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    // Two points are the least that form a segment, and they keep the divisor count - 1 above
    // zero.
    if (!renderer->isRecording() || _points.size() < 2) return;
    const bool premultiply = _blendFunc == BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<V3F_C4B_T2F> vertices;
    const size_t count = _points.size();
    for (size_t i = 0; i < count; ++i) {
        // Across the strip: the normal of the segment through this point's neighbours.
        Vec2 from = _points[i == 0 ? 0 : i - 1].position;
        // The end points have one neighbour, so they stand in for the missing one themselves.
        Vec2 to = _points[i + 1 == count ? i : i + 1].position;
        Vec2 along = to - from;
        float length = along.length();
        // A direction of (3, 4) has length 5 and gives the normal (-0.8, 0.6); with stroke 10 the
        // offset is (-4, 3). Coinciding neighbours have no direction, so a fixed normal avoids
        // dividing by zero.
        Vec2 normal = length > 0.0f ? Vec2(-along.y / length, along.x / length) : Vec2(0.0f, 1.0f);
        Vec2 offset = normal * (_stroke / 2.0f);
        float life = std::max(0.0f, 1.0f - _points[i].age / _fade);
        // Opacity shrinks linearly with age: at a quarter of the fade time, 200 becomes 150.
        Color4B color = pixel::vertexColor(_displayedColor, static_cast<uint8_t>(std::lround(life * _displayedOpacity)),
                                           premultiply);
        // Runs from 0 at the oldest point to 1 at the newest, by point number and not by distance.
        float u = static_cast<float>(i) / static_cast<float>(count - 1);
        for (int side = 0; side < 2; ++side) {
            Vec2 p = _points[i].position + (side == 0 ? offset : offset * -1.0f);
            V3F_C4B_T2F v;
            v.vertices = Vec3(p.x, p.y, 0.0f);
            v.colors = color;
            v.texCoords.u = u;
            v.texCoords.v = static_cast<float>(side);
            vertices.push_back(v);
        }
    }
    std::vector<uint16_t> indices;
    for (size_t i = 0; i + 1 < count; ++i) {
        // Point i owns vertices 2i and 2i + 1, so segment 1 gives the triangles 2, 3, 4 and 4, 3,
        // 5.
        uint16_t a = static_cast<uint16_t>(2 * i);
        indices.insert(indices.end(), {a, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 2),
                                       static_cast<uint16_t>(a + 2), static_cast<uint16_t>(a + 1),
                                       static_cast<uint16_t>(a + 3)});
    }
    renderer->addTriangles(_globalZOrder, _texture, _blendFunc, _glProgramState, vertices.data(), vertices.size(),
                           indices.data(), indices.size(), transform);
}

}  // namespace eng
