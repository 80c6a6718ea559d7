#pragma once

#include "engine/base/Colors.h"
#include "engine/base/Vec2.h"

namespace eng {

struct Tex2F {
    float u = 0.0f;
    float v = 0.0f;
};

// One vertex as the renderer takes it: position, colour of four bytes, texture coordinate.
struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

// Corners in the order the index pattern of a quad expects: top-left, bottom-left, top-right,
// bottom-right. Quad i uses indices 4i, 4i+1, 4i+2, 4i+3, 4i+2, 4i+1.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

}  // namespace eng
