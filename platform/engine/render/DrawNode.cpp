/*
 * Turns shapes into triangles that pile up in one vertex and one index list until clear() is
 * called. The shapes end in addFan, which stores colours premultiplied by alpha, and draw()
 * submits both lists as a single untextured command. Later shapes lie over earlier ones, because
 * their triangles follow in the index list.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelMath.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
// Rounds to nearest, so 0.5 becomes 128, and clamps components outside 0 to 1.
uint8_t toByte(float f) {
    return pixel::clampByte(static_cast<int>(std::lround(f * 255.0f)));
}
}  // namespace

// Indices are 16 bits wide, so a fan that would take the total above 65535 vertices is dropped
// whole, as is one with fewer than three points.
void DrawNode::addFan(const Vec2* points, unsigned count, const Color4F& color) {
    if (points == nullptr || count < 3 || _vertices.size() + count > 65535) return;
    // Red at half alpha, (1, 0, 0, 0.5), is stored as (128, 0, 0, 128).
    const Color4B c(toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a), toByte(color.a));
    const uint16_t first = static_cast<uint16_t>(_vertices.size());
    for (unsigned i = 0; i < count; ++i) _vertices.push_back({Vec3(points[i].x, points[i].y, 0), c, {0, 0}});
    // Four points starting at vertex 0 give triangles 0, 1, 2 and 0, 2, 3. All of them share the
    // first point, so the outline should be convex.
    for (unsigned i = 1; i + 1 < count; ++i)
        _indices.insert(_indices.end(), {first, uint16_t(first + i), uint16_t(first + i + 1)});
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                               const Color4F& color) {
    segments = std::max(segments, 3u);
    std::vector<Vec2> points;
    for (unsigned i = 0; i < segments; ++i) {
        // Dividing by segments, not segments - 1, keeps the last point from repeating the first;
        // angle only turns the starting point.
        const float a = angle + 2.0f * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
    addFan(points.data(), segments, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 points[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    addFan(points, 4, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const float x1 = std::min(origin.x, destination.x), x2 = std::max(origin.x, destination.x);
    const float y1 = std::min(origin.y, destination.y), y2 = std::max(origin.y, destination.y);
    // Four strips one unit thick, inside the rectangle. For (0, 0) to (10, 5) the bottom and top
    // span the full width and the sides run from y 1 to 4, so a translucent colour is not blended
    // twice at the corners.
    drawSolidRect(Vec2(x1, y1), Vec2(x2, y1 + 1), color);
    drawSolidRect(Vec2(x1, y2 - 1), Vec2(x2, y2), color);
    drawSolidRect(Vec2(x1, y1 + 1), Vec2(x1 + 1, y2 - 1), color);
    drawSolidRect(Vec2(x2 - 1, y1 + 1), Vec2(x2, y2 - 1), color);
}

void DrawNode::drawSolidPoly(const Vec2* points, unsigned count, const Color4F& color) {
    addFan(points, count, color);
}

void DrawNode::drawPolygon(const Vec2* points, unsigned count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (points == nullptr || count < 3) return;
    if (borderWidth > 0.0f) {
        // The border as a quad along each side, outward by the width.
        for (unsigned i = 0; i < count; ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % count];
            // The normal is the side turned by a right angle: from (0, 0) to (10, 0) with width 2
            // it is (0, -2), and the quad reaches from y -2 to 2. As it extends both ways, the
            // winding of the points does not matter.
            const Vec2 n = Vec2(b.y - a.y, a.x - b.x).getNormalized() * borderWidth;
            const Vec2 side[4] = {a - n, b - n, b + n, a + n};
            addFan(side, 4, borderColor);
        }
    }
    // Comes last so that the fill lies over the inner half of the border.
    addFan(points, count, fillColor);
}

void DrawNode::clear() {
    _vertices.clear();
    _indices.clear();
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer->isRecording() || _indices.empty()) return;
    // Opacity is applied to a copy; scaling the stored colours would fade them further with every
    // draw. All four channels are scaled because the colours are premultiplied.
    std::vector<V3F_C4B_T2F> vertices = _vertices;
    if (_displayedOpacity != 255) {
        for (V3F_C4B_T2F& v : vertices) {
            v.colors = Color4B(pixel::mul(v.colors.r, _displayedOpacity), pixel::mul(v.colors.g, _displayedOpacity),
                               pixel::mul(v.colors.b, _displayedOpacity), pixel::mul(v.colors.a, _displayedOpacity));
        }
    }
    renderer->addTriangles(_globalZOrder, nullptr, _blendFunc, _glProgramState, vertices.data(), vertices.size(),
                           _indices.data(), _indices.size(), transform);
}

}  // namespace eng
