#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/images/Texture2D.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PixelMath.h"

namespace eng {

namespace {

constexpr int SUBPIXEL_BITS = 8;
constexpr int64_t SUBPIXEL = 1 << SUBPIXEL_BITS;

struct FixedPoint {
    int64_t x, y;
};

FixedPoint toFixed(const Vec3& v) {
    return {static_cast<int64_t>(std::llround(v.x * SUBPIXEL)), static_cast<int64_t>(std::llround(v.y * SUBPIXEL))};
}

// Positive when p lies left of the edge a -> b (inside a counter-clockwise triangle, y up).
int64_t edge(const FixedPoint& a, const FixedPoint& b, const FixedPoint& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A pixel centre exactly on an edge belongs to the triangle when the edge is a left edge (going
// down) or a top edge (horizontal, going left), so two triangles sharing it never both take it.
bool ownsEdge(const FixedPoint& a, const FixedPoint& b) {
    return b.y < a.y || (b.y == a.y && b.x < a.x);
}

uint8_t roundByte(float f) {
    return pixel::clampByte(static_cast<int>(std::lround(f)));
}

Color4B sample(const Texture2D& texture, float u, float v) {
    const int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
    if (!texture.isAntialiased()) {
        int x = std::clamp(static_cast<int>(std::floor(u * w)), 0, w - 1);
        int y = std::clamp(static_cast<int>(std::floor(v * h)), 0, h - 1);
        return texture.getTexel(x, y);
    }
    const float fx = u * w - 0.5f, fy = v * h - 0.5f;
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    const int x0 = std::clamp(static_cast<int>(x0f), 0, w - 1), x1 = std::clamp(static_cast<int>(x0f) + 1, 0, w - 1);
    const int y0 = std::clamp(static_cast<int>(y0f), 0, h - 1), y1 = std::clamp(static_cast<int>(y0f) + 1, 0, h - 1);
    const Color4B c00 = texture.getTexel(x0, y0), c10 = texture.getTexel(x1, y0);
    const Color4B c01 = texture.getTexel(x0, y1), c11 = texture.getTexel(x1, y1);
    auto channel = [&](uint8_t Color4B::*m) {
        float top = c00.*m + (c10.*m - c00.*m) * tx;
        float bottom = c01.*m + (c11.*m - c01.*m) * tx;
        return roundByte(top + (bottom - top) * ty);
    };
    return Color4B(channel(&Color4B::r), channel(&Color4B::g), channel(&Color4B::b), channel(&Color4B::a));
}

// The vertex colour at barycentric weights (l1, l2) of the second and third vertex, times the
// texel there when the triangle has a texture.
Color4B fragmentAt(const V3F_C4B_T2F* const v[3], float l1, float l2, const Texture2D* texture, bool flat) {
    auto mix = [&](float a, float b, float c) { return a + (b - a) * l1 + (c - a) * l2; };
    Color4B colour = v[0]->colors;
    if (!flat) {
        auto channel = [&](uint8_t Color4B::*m) { return roundByte(mix(v[0]->colors.*m, v[1]->colors.*m, v[2]->colors.*m)); };
        colour = Color4B(channel(&Color4B::r), channel(&Color4B::g), channel(&Color4B::b), channel(&Color4B::a));
    }
    if (texture == nullptr) return colour;
    const Color4B texel = sample(*texture, mix(v[0]->texCoords.u, v[1]->texCoords.u, v[2]->texCoords.u),
                                 mix(v[0]->texCoords.v, v[1]->texCoords.v, v[2]->texCoords.v));
    return Color4B(pixel::mul(texel.r, colour.r), pixel::mul(texel.g, colour.g), pixel::mul(texel.b, colour.b),
                   pixel::mul(texel.a, colour.a));
}

// The factor as a byte (255 = 1) for one channel.
unsigned factor(unsigned f, unsigned srcChannel, unsigned dstChannel, unsigned srcAlpha, unsigned dstAlpha) {
    switch (f) {
        case BlendFactor::ONE: return 255;
        case BlendFactor::SRC_COLOR: return srcChannel;
        case BlendFactor::ONE_MINUS_SRC_COLOR: return 255 - srcChannel;
        case BlendFactor::SRC_ALPHA: return srcAlpha;
        case BlendFactor::ONE_MINUS_SRC_ALPHA: return 255 - srcAlpha;
        case BlendFactor::DST_ALPHA: return dstAlpha;
        case BlendFactor::ONE_MINUS_DST_ALPHA: return 255 - dstAlpha;
        case BlendFactor::DST_COLOR: return dstChannel;
        case BlendFactor::ONE_MINUS_DST_COLOR: return 255 - dstChannel;
        default: return 0;  // ZERO, and factors this renderer does not know
    }
}

}  // namespace

void Rasterizer::setScissor(const Rect& rect) {
    _scissorOn = true;
    _scissor = rect;
}

void Rasterizer::drawTriangles(const V3F_C4B_T2F* vertices, size_t vertexCount, const uint16_t* indices,
                               size_t indexCount, const Texture2D* texture, const BlendFunc& blend) {
    if (texture != nullptr && (texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0)) return;
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        if (indices[i] >= vertexCount || indices[i + 1] >= vertexCount || indices[i + 2] >= vertexCount) continue;
        fillTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texture, blend);
    }
}

void Rasterizer::fillTriangle(const V3F_C4B_T2F& va, const V3F_C4B_T2F& vb, const V3F_C4B_T2F& vc,
                              const Texture2D* texture, const BlendFunc& blend) {
    const V3F_C4B_T2F* v[3] = {&va, &vb, &vc};
    FixedPoint p[3] = {toFixed(va.vertices), toFixed(vb.vertices), toFixed(vc.vertices)};
    int64_t area = edge(p[0], p[1], p[2]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(v[1], v[2]);
        area = -area;
    }
    int minX = 0, minY = 0, maxX = _target.getWidth() - 1, maxY = _target.getHeight() - 1;
    if (_scissorOn) {
        minX = std::max(minX, static_cast<int>(std::ceil(_scissor.getMinX() - 0.5f)));
        minY = std::max(minY, static_cast<int>(std::ceil(_scissor.getMinY() - 0.5f)));
        maxX = std::min(maxX, static_cast<int>(std::ceil(_scissor.getMaxX() - 0.5f)) - 1);
        maxY = std::min(maxY, static_cast<int>(std::ceil(_scissor.getMaxY() - 0.5f)) - 1);
    }
    auto lowest = [](int64_t a, int64_t b, int64_t c) { return std::min(a, std::min(b, c)); };
    auto highest = [](int64_t a, int64_t b, int64_t c) { return std::max(a, std::max(b, c)); };
    minX = std::max(minX, static_cast<int>(lowest(p[0].x, p[1].x, p[2].x) >> SUBPIXEL_BITS) - 1);
    maxX = std::min(maxX, static_cast<int>(highest(p[0].x, p[1].x, p[2].x) >> SUBPIXEL_BITS) + 1);
    minY = std::max(minY, static_cast<int>(lowest(p[0].y, p[1].y, p[2].y) >> SUBPIXEL_BITS) - 1);
    maxY = std::min(maxY, static_cast<int>(highest(p[0].y, p[1].y, p[2].y) >> SUBPIXEL_BITS) + 1);
    const bool own[3] = {ownsEdge(p[1], p[2]), ownsEdge(p[2], p[0]), ownsEdge(p[0], p[1])};
    const bool flat = v[0]->colors == v[1]->colors && v[1]->colors == v[2]->colors;
    const float inv = 1.0f / static_cast<float>(area);
    // Edge values step by constants along a row and down the rows.
    const FixedPoint* from[3] = {&p[1], &p[2], &p[0]};
    const FixedPoint* to[3] = {&p[2], &p[0], &p[1]};
    int64_t stepX[3], stepY[3];
    for (int k = 0; k < 3; ++k) {
        stepX[k] = -(to[k]->y - from[k]->y) * SUBPIXEL;
        stepY[k] = (to[k]->x - from[k]->x) * SUBPIXEL;
    }
    const FixedPoint start{minX * SUBPIXEL + SUBPIXEL / 2, minY * SUBPIXEL + SUBPIXEL / 2};
    int64_t rowStart[3] = {edge(p[1], p[2], start), edge(p[2], p[0], start), edge(p[0], p[1], start)};
    for (int y = minY; y <= maxY; ++y, rowStart[0] += stepY[0], rowStart[1] += stepY[1], rowStart[2] += stepY[2]) {
        int64_t w[3] = {rowStart[0], rowStart[1], rowStart[2]};
        bool entered = false;
        for (int x = minX; x <= maxX; ++x, w[0] += stepX[0], w[1] += stepX[1], w[2] += stepX[2]) {
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k) inside = w[k] > 0 || (w[k] == 0 && own[k]);
            if (!inside) {
                // A triangle is convex: past its span on this row nothing more is inside.
                if (entered) break;
                continue;
            }
            entered = true;
            const Color4B fragment = fragmentAt(v, w[1] * inv, w[2] * inv, texture, flat);
            shade(x, y, fragment, blend);
        }
    }
}

void Rasterizer::shade(int x, int y, const Color4B& f, const BlendFunc& blend) {
    uint8_t& stencil = _target.stencilAt(x, y);
    if ((stencil & _stencil.testMask) != _stencil.testMask) return;
    if (_stencil.writing) {
        if (_stencil.alphaThreshold < 1.0f && f.a / 255.0f <= _stencil.alphaThreshold) return;
        stencil = _stencil.writeValue ? (stencil | _stencil.writeBit) : (stencil & ~_stencil.writeBit);
        return;
    }
    uint8_t* d = _target.pixelAt(x, y);
    if (blend == BlendFunc::ALPHA_PREMULTIPLIED) {
        // The common pair, the same bytes as the general path below, quicker.
        if ((f.r | f.g | f.b | f.a) == 0) return;
        const unsigned keep = 255u - f.a;
        d[0] = pixel::clampByte(f.r + pixel::mul(d[0], keep));
        d[1] = pixel::clampByte(f.g + pixel::mul(d[1], keep));
        d[2] = pixel::clampByte(f.b + pixel::mul(d[2], keep));
        d[3] = pixel::clampByte(f.a + pixel::mul(d[3], keep));
        return;
    }
    const unsigned src[4] = {f.r, f.g, f.b, f.a};
    const unsigned dstAlpha = d[3];
    for (int k = 0; k < 4; ++k) {
        const unsigned sf = factor(blend.src, src[k], d[k], f.a, dstAlpha);
        const unsigned df = factor(blend.dst, src[k], d[k], f.a, dstAlpha);
        d[k] = pixel::clampByte(pixel::mul(src[k], sf) + pixel::mul(d[k], df));
    }
}

}  // namespace eng
