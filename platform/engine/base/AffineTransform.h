/*
 * Maps 2D points and boxes through six floats that default to the identity. Each operation returns
 * a new value and leaves its operands alone.
 */
#pragma once

#include <algorithm>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace eng {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this after other: (this * other)(p) = this(other(p))
    AffineTransform concat(const AffineTransform& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    AffineTransform inverse() const {
        float det = a * d - b * c;
        // A zero determinant squashes the plane onto a line or point, which cannot be undone; the
        // identity is returned in its place.
        if (det == 0.0f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is undone after the linear part: scale 2 with tx 10 inverts to scale 0.5 with
        // tx -5, so 3 goes to 16 and back to 3.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The bounds of the box (0, 0) to size once transformed.
    Rect applyToBox(const Size& size) const {
        const Vec2 corners[4] = {apply({0, 0}), apply({size.width, 0}), apply({0, size.height}),
                                 apply({size.width, size.height})};
        // All four corners count, since a turn moves the extremes: with a=0, b=1, c=-1, d=0 a 4 by
        // 2 box becomes x -2 to 0, y 0 to 4.
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const Vec2& c : corners) {
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        return Rect(minX, minY, maxX - minX, maxY - minY);
    }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
};

}  // namespace eng
