#pragma once

#include "engine/base/Vec2.h"

namespace qz {

// Orderings of points and vectors, x first, for maps keyed by them.
inline bool compareVec2(const eng::Vec2& a, const eng::Vec2& b) {
    if (a.x != b.x) return a.x < b.x;
    return a.y < b.y;
}

inline bool compareVec3(const eng::Vec3& a, const eng::Vec3& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

}  // namespace qz
