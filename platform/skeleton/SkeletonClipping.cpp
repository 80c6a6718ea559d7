/*
 * Clips triangles against one convex polygon at a time. begin stores the polygon counter-clockwise
 * and opens the clip, clipQuad cuts a quad's two triangles edge by edge, and slotDone closes the
 * clip at the end slot. Cut pieces of a triangle stay convex, which is why they can be indexed as
 * fans.
 */
#include "skeleton/SkeletonClipping.h"

#include <utility>

namespace skel {

namespace {

// Position and texture coordinates are blended; colour is p's, which fits quads of one colour.
eng::V3F_C4B_T2F lerp(const eng::V3F_C4B_T2F& p, const eng::V3F_C4B_T2F& q, float t) {
    eng::V3F_C4B_T2F out = p;
    out.vertices.x = p.vertices.x + (q.vertices.x - p.vertices.x) * t;
    out.vertices.y = p.vertices.y + (q.vertices.y - p.vertices.y) * t;
    out.texCoords.u = p.texCoords.u + (q.texCoords.u - p.texCoords.u) * t;
    out.texCoords.v = p.texCoords.v + (q.texCoords.v - p.texCoords.v) * t;
    return out;
}

}  // namespace

void SkeletonClipping::begin(const std::vector<float>& polygon, int endSlot) {
    _polygon = polygon;
    _endSlot = endSlot;
    double area = 0;
    const size_t n = _polygon.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        // Sums to twice the signed area, positive for counter-clockwise points: (0,0), (1,0),
        // (0,1) gives 1.
        area += _polygon[2 * i] * _polygon[2 * j + 1] - _polygon[2 * j] * _polygon[2 * i + 1];
    }
    if (area < 0)  // clockwise: reverse the points
        for (size_t i = 0; i < n / 2; ++i) {
            std::swap(_polygon[2 * i], _polygon[2 * (n - 1 - i)]);
            std::swap(_polygon[2 * i + 1], _polygon[2 * (n - 1 - i) + 1]);
        }
}

void SkeletonClipping::slotDone(int slotIndex) {
    if (slotIndex == _endSlot) stop();
}

std::vector<eng::V3F_C4B_T2F> SkeletonClipping::clipTriangle(const eng::V3F_C4B_T2F& a, const eng::V3F_C4B_T2F& b,
                                                             const eng::V3F_C4B_T2F& c) const {
    std::vector<eng::V3F_C4B_T2F> shape = {a, b, c};
    const size_t n = _polygon.size() / 2;
    if (n < 3) return {};
    for (size_t e = 0; e < n && !shape.empty(); ++e) {
        const float x1 = _polygon[2 * e], y1 = _polygon[2 * e + 1];
        const float x2 = _polygon[2 * ((e + 1) % n)], y2 = _polygon[2 * ((e + 1) % n) + 1];
        auto side = [&](const eng::V3F_C4B_T2F& p) {
            // Positive to the left of the edge, which is inside for a counter-clockwise polygon; 0
            // counts as inside too.
            return (x2 - x1) * (p.vertices.y - y1) - (y2 - y1) * (p.vertices.x - x1);
        };
        std::vector<eng::V3F_C4B_T2F> kept;
        for (size_t i = 0; i < shape.size(); ++i) {
            const auto& p = shape[i];
            const auto& q = shape[(i + 1) % shape.size()];
            const float sp = side(p), sq = side(q);
            if (sp >= 0) kept.push_back(p);
            // p and q lie on opposite sides, so sp - sq is not 0: sides 3 and -1 cut at t = 0.75.
            if ((sp >= 0) != (sq >= 0)) kept.push_back(lerp(p, q, sp / (sp - sq)));
        }
        shape.swap(kept);
    }
    return shape;
}

void SkeletonClipping::clipQuad(const eng::V3F_C4B_T2F corners[4], std::vector<eng::V3F_C4B_T2F>& vertices,
                                std::vector<uint16_t>& indices) const {
    const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& t : triangles) {
        const auto shape = clipTriangle(corners[t[0]], corners[t[1]], corners[t[2]]);
        if (shape.size() < 3) continue;
        const auto first = static_cast<uint16_t>(vertices.size());
        vertices.insert(vertices.end(), shape.begin(), shape.end());
        // A fan around the first point: five points give 0 1 2, 0 2 3, 0 3 4, shifted by first.
        for (size_t i = 1; i + 1 < shape.size(); ++i) {
            indices.push_back(first);
            indices.push_back(static_cast<uint16_t>(first + i));
            indices.push_back(static_cast<uint16_t>(first + i + 1));
        }
    }
}

}  // namespace skel
