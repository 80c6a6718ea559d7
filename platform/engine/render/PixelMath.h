#pragma once

#include <cstdint>

#include "engine/base/Colors.h"

namespace eng::pixel {

// Byte arithmetic of premultiplied pixels.

// a * b / 255, rounded to nearest, exact for every pair of bytes.
inline uint8_t mul(unsigned a, unsigned b) {
    unsigned t = a * b + 128;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

// c * 255 / a rounded, for turning a premultiplied channel back; 0 when a is 0.
inline uint8_t unmul(unsigned c, unsigned a) {
    if (a == 0) return 0;
    unsigned v = (c * 255 + a / 2) / a;
    return static_cast<uint8_t>(v > 255 ? 255 : v);
}

inline uint8_t clampByte(int v) {
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// The vertex colour of a node drawn with a colour and an opacity; premultiplied for textures
// that are.
inline Color4B vertexColor(const Color3B& color, uint8_t opacity, bool premultiply) {
    if (!premultiply) return Color4B(color.r, color.g, color.b, opacity);
    return Color4B(mul(color.r, opacity), mul(color.g, opacity), mul(color.b, opacity), opacity);
}

}  // namespace eng::pixel
