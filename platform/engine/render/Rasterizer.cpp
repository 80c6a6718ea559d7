#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

int64_t floorDiv(int64_t a, int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// a / b rounded down while a grows by a fixed step from row to row, kept exactly without a
// division per row: a = q * b + r with 0 <= r < b (b > 0).
struct RowQuotient {
    int64_t q = 0, r = 0, b = 1, dq = 0, dr = 0;

    RowQuotient() = default;
    RowQuotient(int64_t a, int64_t divisor, int64_t step) : b(divisor) {
        q = floorDiv(a, b);
        r = a - q * b;
        dq = floorDiv(step, b);
        dr = step - dq * b;
    }
    void next() {
        q += dq;
        r += dr;
        if (r >= b) {
            r -= b;
            ++q;
        }
    }
    int64_t down() const { return q; }
    int64_t up() const { return q + (r > 0 ? 1 : 0); }
};

// Rounded to nearest, halves away from zero, then clamped to a byte: lround's answer for every
// value a mix of bytes gives, without the call. NaN gives 0.
inline uint8_t roundByte(float f) {
    if (!(f > 0.0f)) return 0;
    if (f >= 255.0f) return 255;
    // Exact in double: a float below 255 plus a half loses nothing.
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(f) + 0.5));
}

// floor(f) clamped to 0..n-1, for the nearest texel.
inline int nearestIndex(float f, int n) {
    if (!(f >= 0.0f)) return 0;
    if (f >= static_cast<float>(n)) return n - 1;
    return static_cast<int>(f);
}

// The two texels either side of f - 0.5 on a side of n texels, and the weight of the second.
inline void bilinearIndices(float f, int n, int& first, int& second, float& weight) {
    if (f > -2.0f && f < 2147483520.0f) {
        int t = static_cast<int>(f);
        if (static_cast<float>(t) > f) --t;  // floor
        weight = f - static_cast<float>(t);
        first = std::clamp(t, 0, n - 1);
        second = std::clamp(t + 1, 0, n - 1);
        return;
    }
    // Both texels clamp to one edge; the weight only matters for NaN and infinities.
    first = second = f > 0.0f ? n - 1 : 0;
    weight = f - f;
}

// A fragment's four channels, kept in registers rather than as bytes in memory.
struct Frag {
    unsigned r, g, b, a;
    bool zero() const { return (r | g | b | a) == 0; }
};

inline uint32_t texelWord(const uint8_t* p) {
    uint32_t word;
    std::memcpy(&word, p, 4);
    return word;
}

inline Frag fragOf(const uint8_t* p) {
    return Frag{p[0], p[1], p[2], p[3]};
}

// Bilinear sampling between four texels; four equal ones mix to themselves (when the weights are
// numbers).
inline Frag mixTexels(const uint8_t* p00, const uint8_t* p10, const uint8_t* p01, const uint8_t* p11, float tx,
                      float ty) {
    const uint32_t w00 = texelWord(p00);
    if (w00 == texelWord(p10) && w00 == texelWord(p01) && w00 == texelWord(p11) && tx == tx && ty == ty)
        return fragOf(p00);
    auto channel = [&](int k) {
        const float top = p00[k] + (p10[k] - p00[k]) * tx;
        const float bottom = p01[k] + (p11[k] - p01[k]) * tx;
        return unsigned{roundByte(top + (bottom - top) * ty)};
    };
    return Frag{channel(0), channel(1), channel(2), channel(3)};
}

inline Frag times(const Frag& t, const Frag& c) {
    return Frag{pixel::mul(t.r, c.r), pixel::mul(t.g, c.g), pixel::mul(t.b, c.b), pixel::mul(t.a, c.a)};
}

// What every pixel of one triangle shares: the vertex colours and texture coordinates as a first
// value and its differences towards the second and third vertex, the texture's texels.
struct Triangle {
    float inv = 0.0f;
    bool flat = true, white = false;
    Frag colour;
    float c0[4], dc1[4], dc2[4];
    float u0, du1, du2, v0, dv1, dv2;
    const uint8_t* texels = nullptr;
    int tw = 0, th = 0;
    float twf = 0.0f, thf = 0.0f;

    Triangle(const V3F_C4B_T2F* const v[3], const Texture2D* texture, int64_t area) {
        inv = 1.0f / static_cast<float>(area);
        flat = v[0]->colors == v[1]->colors && v[1]->colors == v[2]->colors;
        colour = fragOf(&v[0]->colors.r);
        white = flat && v[0]->colors == Color4B(255, 255, 255, 255);
        const uint8_t* c[3] = {&v[0]->colors.r, &v[1]->colors.r, &v[2]->colors.r};
        for (int k = 0; k < 4; ++k) {
            c0[k] = c[0][k];
            dc1[k] = static_cast<float>(c[1][k]) - c0[k];
            dc2[k] = static_cast<float>(c[2][k]) - c0[k];
        }
        u0 = v[0]->texCoords.u;
        du1 = v[1]->texCoords.u - u0;
        du2 = v[2]->texCoords.u - u0;
        v0 = v[0]->texCoords.v;
        dv1 = v[1]->texCoords.v - v0;
        dv2 = v[2]->texCoords.v - v0;
        if (texture) {
            texels = texture->getData().data();
            tw = texture->getPixelsWide();
            th = texture->getPixelsHigh();
            twf = static_cast<float>(tw);
            thf = static_cast<float>(th);
        }
    }

    const uint8_t* texel(int x, int y) const { return texels + (static_cast<size_t>(y) * tw + x) * 4; }

    Frag vertexColour(float l1, float l2) const {
        if (flat) return colour;
        auto channel = [&](int k) { return unsigned{roundByte(c0[k] + dc1[k] * l1 + dc2[k] * l2)}; };
        return Frag{channel(0), channel(1), channel(2), channel(3)};
    }

    const uint8_t* nearest(float u, float v) const {
        return texel(nearestIndex(u * twf, tw), nearestIndex(v * thf, th));
    }

    Frag bilinear(float u, float v) const {
        int x0, x1, y0, y1;
        float tx, ty;
        bilinearIndices(u * twf - 0.5f, tw, x0, x1, tx);
        bilinearIndices(v * thf - 0.5f, th, y0, y1, ty);
        return mixTexels(texel(x0, y0), texel(x1, y0), texel(x0, y1), texel(x1, y1), tx, ty);
    }
};

enum class Sampling { None, Nearest, Bilinear };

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

// Whether a source of all zeros leaves the destination as it is: the source adds nothing and the
// destination's factor is one.
bool keepsOnZero(const BlendFunc& blend) {
    return blend.dst == BlendFactor::ONE || blend.dst == BlendFactor::ONE_MINUS_SRC_COLOR ||
           blend.dst == BlendFactor::ONE_MINUS_SRC_ALPHA;
}

enum class Write { Stencil, Premultiplied, General };

// How fragments reach the frame: the stencil test, then a stencil write or a blend.
// Held by value, as the triangle is, so that the loops know no pixel write changes them.
struct Writer {
    StencilState stencil;
    BlendFunc blend;
    bool skipZero;  // a fragment of all zeros changes nothing

    Writer(const StencilState& s, const BlendFunc& b) : stencil(s), blend(b), skipZero(!s.writing && keepsOnZero(b)) {}

    Write mode() const {
        if (stencil.writing) return Write::Stencil;
        return blend == BlendFunc::ALPHA_PREMULTIPLIED ? Write::Premultiplied : Write::General;
    }

    bool passes(uint8_t s) const { return (s & stencil.testMask) == stencil.testMask; }

    template <Write W>
    void write(uint8_t* d, uint8_t& s, const Frag& f) const {
        if constexpr (W == Write::Stencil) {
            if (stencil.alphaThreshold < 1.0f && f.a / 255.0f <= stencil.alphaThreshold) return;
            s = stencil.writeValue ? (s | stencil.writeBit) : (s & ~stencil.writeBit);
        } else if constexpr (W == Write::Premultiplied) {
            const unsigned keep = 255u - f.a;
            if (keep == 0) {
                d[0] = pixel::clampByte(f.r), d[1] = pixel::clampByte(f.g), d[2] = pixel::clampByte(f.b), d[3] = 255;
                return;
            }
            if (f.zero()) return;
            d[0] = pixel::clampByte(f.r + pixel::mul(d[0], keep));
            d[1] = pixel::clampByte(f.g + pixel::mul(d[1], keep));
            d[2] = pixel::clampByte(f.b + pixel::mul(d[2], keep));
            d[3] = pixel::clampByte(f.a + pixel::mul(d[3], keep));
        } else {
            const unsigned src[4] = {f.r, f.g, f.b, f.a};
            const unsigned dstAlpha = d[3];
            for (int k = 0; k < 4; ++k) {
                const unsigned sf = factor(blend.src, src[k], d[k], f.a, dstAlpha);
                const unsigned df = factor(blend.dst, src[k], d[k], f.a, dstAlpha);
                d[k] = pixel::clampByte(pixel::mul(src[k], sf) + pixel::mul(d[k], df));
            }
        }
    }
};

// The pixels of one row's span with the second and third edge values at its first pixel.
template <Sampling S, Write W>
void shadeSpan(const Triangle t, const Writer out, uint8_t* d, uint8_t* s, int count, int64_t w1, int64_t w2,
               int64_t step1, int64_t step2) {
    for (int i = 0; i < count; ++i, d += 4, ++s, w1 += step1, w2 += step2) {
        if (!out.passes(*s)) continue;
        const float l1 = static_cast<float>(w1) * t.inv, l2 = static_cast<float>(w2) * t.inv;
        if constexpr (S == Sampling::None) {
            out.write<W>(d, *s, t.vertexColour(l1, l2));
        } else {
            const float u = t.u0 + t.du1 * l1 + t.du2 * l2, v = t.v0 + t.dv1 * l1 + t.dv2 * l2;
            Frag texel;
            if constexpr (S == Sampling::Nearest) {
                const uint8_t* p = t.nearest(u, v);
                // A transparent texel gives a transparent fragment whatever the colour.
                if (out.skipZero && texelWord(p) == 0) continue;
                texel = fragOf(p);
            } else {
                texel = t.bilinear(u, v);
                if (out.skipZero && texel.zero()) continue;
            }
            out.write<W>(d, *s, t.white ? texel : times(texel, t.vertexColour(l1, l2)));
        }
    }
}

// Edge values of a span that doubles hold exactly, so its texel positions may be worked out for
// many pixels at once: each lane does what the pixel loop does, in the same order.
constexpr double EXACT_IN_DOUBLE = 4503599627370496.0;  // 2^52

bool exactInDouble(int64_t w, int64_t step, int count) {
    const double first = static_cast<double>(w), last = first + static_cast<double>(step) * count;
    return std::fabs(first) < EXACT_IN_DOUBLE && std::fabs(last) < EXACT_IN_DOUBLE;
}

constexpr int CHUNK = 64;

// Whether a texture coordinate keeps one value along a span: each weight that changes along it
// is multiplied by a zero difference, and 0 times a finite weight adds nothing.
inline bool constantAlong(float d1, float d2, double step1, double step2) {
    return (d1 == 0.0f || step1 == 0.0) && (d2 == 0.0f || step2 == 0.0);
}

// nearestIndex, without branches.
inline int nearestLane(float f, float nf, int n) {
    return f >= 0.0f ? (f >= nf ? n - 1 : static_cast<int>(f)) : 0;
}

// The nearest texels of up to CHUNK pixels, as offsets into the texels. A sprite's rows keep one
// texel row (v does not change along them): it is worked out once.
void nearestTexels(const Triangle& t, int n, double w1, double w2, double step1, double step2, int* offsets) {
    const float inv = t.inv, u0 = t.u0, du1 = t.du1, du2 = t.du2, v0 = t.v0, dv1 = t.dv1, dv2 = t.dv2;
    const float twf = t.twf, thf = t.thf;
    const int tw = t.tw, th = t.th;
    auto weights = [&](int j, float& l1, float& l2) {
        l1 = static_cast<float>(w1 + step1 * j) * inv;
        l2 = static_cast<float>(w2 + step2 * j) * inv;
    };
    if (constantAlong(dv1, dv2, step1, step2)) {
        float l1, l2;
        weights(0, l1, l2);
        const int row = nearestLane((v0 + dv1 * l1 + dv2 * l2) * thf, thf, th) * tw;
        for (int j = 0; j < n; ++j) {
            weights(j, l1, l2);
            offsets[j] = (row + nearestLane((u0 + du1 * l1 + du2 * l2) * twf, twf, tw)) * 4;
        }
        return;
    }
    for (int j = 0; j < n; ++j) {
        float l1, l2;
        weights(j, l1, l2);
        const int x = nearestLane((u0 + du1 * l1 + du2 * l2) * twf, twf, tw);
        const int y = nearestLane((v0 + dv1 * l1 + dv2 * l2) * thf, thf, th);
        offsets[j] = (y * tw + x) * 4;
    }
}

// The texels found for a chunk, written. Tested: whether the stencil is tested at all.
template <Write W, bool Tested, bool White>
void writeNearest(const Triangle& t, const Writer& out, const int* offsets, int n, uint8_t* d, uint8_t* s) {
    for (int j = 0; j < n; ++j, d += 4, ++s) {
        if (Tested && !out.passes(*s)) continue;
        const uint8_t* p = t.texels + offsets[j];
        // An opaque texel under white covers the pixel with itself.
        if (W == Write::Premultiplied && White && p[3] == 255) {
            std::memcpy(d, p, 4);
            continue;
        }
        if (out.skipZero && texelWord(p) == 0) continue;
        const Frag texel = fragOf(p);
        out.write<W>(d, *s, White ? texel : times(texel, t.colour));
    }
}

template <Write W>
void shadeNearestChunks(const Triangle t, const Writer out, uint8_t* d, uint8_t* s, int count, int64_t w1,
                        int64_t w2, int64_t step1, int64_t step2) {
    int offsets[CHUNK];
    const bool tested = out.stencil.testMask != 0;
    for (int done = 0; done < count; done += CHUNK) {
        const int n = std::min(CHUNK, count - done);
        nearestTexels(t, n, static_cast<double>(w1 + step1 * done), static_cast<double>(w2 + step2 * done),
                      static_cast<double>(step1), static_cast<double>(step2), offsets);
        uint8_t* dd = d + static_cast<size_t>(done) * 4;
        uint8_t* ss = s + done;
        if (tested)
            t.white ? writeNearest<W, true, true>(t, out, offsets, n, dd, ss)
                    : writeNearest<W, true, false>(t, out, offsets, n, dd, ss);
        else
            t.white ? writeNearest<W, false, true>(t, out, offsets, n, dd, ss)
                    : writeNearest<W, false, false>(t, out, offsets, n, dd, ss);
    }
}

// The four texels around each of up to CHUNK pixels and the weights between them, as the pixel
// loop's bilinear sampling finds them.
struct BilinearChunk {
    int first[CHUNK], right[CHUNK], down[CHUNK];  // offsets of the top-left texel; steps to the others
    float tx[CHUNK], ty[CHUNK];
};

// bilinearIndices, without branches: the first texel, the step to the second, the weight.
inline void bilinearSide(float f, int n, int& first, int& step, float& weight) {
    const bool inRange = f > -2.0f && f < 2147483520.0f;
    int t = inRange ? static_cast<int>(f) : 0;
    t -= static_cast<float>(t) > f ? 1 : 0;
    const int edge = f > 0.0f ? n - 1 : 0;
    const int a = inRange ? std::clamp(t, 0, n - 1) : edge;
    const int b = inRange ? std::clamp(t + 1, 0, n - 1) : edge;
    first = a;
    step = b - a;
    weight = inRange ? f - static_cast<float>(t) : f - f;
}

void bilinearTexels(const Triangle& t, int n, double w1, double w2, double step1, double step2, BilinearChunk& c) {
    const float inv = t.inv, u0 = t.u0, du1 = t.du1, du2 = t.du2, v0 = t.v0, dv1 = t.dv1, dv2 = t.dv2;
    const float twf = t.twf, thf = t.thf;
    const int tw = t.tw, th = t.th;
    for (int j = 0; j < n; ++j) {
        const float l1 = static_cast<float>(w1 + step1 * j) * inv, l2 = static_cast<float>(w2 + step2 * j) * inv;
        const float u = u0 + du1 * l1 + du2 * l2, v = v0 + dv1 * l1 + dv2 * l2;
        int x, dx, y, dy;
        bilinearSide(u * twf - 0.5f, tw, x, dx, c.tx[j]);
        bilinearSide(v * thf - 0.5f, th, y, dy, c.ty[j]);
        c.first[j] = (y * tw + x) * 4;
        c.right[j] = dx * 4;
        c.down[j] = dy * tw * 4;
    }
}

template <Write W>
void shadeBilinearChunks(const Triangle t, const Writer out, uint8_t* d, uint8_t* s, int count, int64_t w1,
                         int64_t w2, int64_t step1, int64_t step2) {
    BilinearChunk c;
    for (int done = 0; done < count; done += CHUNK) {
        const int n = std::min(CHUNK, count - done);
        bilinearTexels(t, n, static_cast<double>(w1 + step1 * done), static_cast<double>(w2 + step2 * done),
                       static_cast<double>(step1), static_cast<double>(step2), c);
        uint8_t* dd = d + static_cast<size_t>(done) * 4;
        uint8_t* ss = s + done;
        for (int j = 0; j < n; ++j, dd += 4, ++ss) {
            if (!out.passes(*ss)) continue;
            const uint8_t* p00 = t.texels + c.first[j];
            const uint8_t* p01 = p00 + c.down[j];
            const Frag texel = mixTexels(p00, p00 + c.right[j], p01, p01 + c.right[j], c.tx[j], c.ty[j]);
            if (out.skipZero && texel.zero()) continue;
            out.write<W>(dd, *ss, t.white ? texel : times(texel, t.colour));
        }
    }
}

template <Sampling S>
void shadeSpan(Write mode, const Triangle& t, const Writer& out, uint8_t* d, uint8_t* s, int count, int64_t w1,
               int64_t w2, int64_t step1, int64_t step2) {
    // One vertex colour and edge values doubles hold: texel positions a chunk at a time.
    if (S == Sampling::Nearest && t.flat && mode != Write::Stencil && exactInDouble(w1, step1, count) &&
        exactInDouble(w2, step2, count)) {
        if (mode == Write::Premultiplied)
            shadeNearestChunks<Write::Premultiplied>(t, out, d, s, count, w1, w2, step1, step2);
        else
            shadeNearestChunks<Write::General>(t, out, d, s, count, w1, w2, step1, step2);
        return;
    }
    if (S == Sampling::Bilinear && t.flat && mode != Write::Stencil && exactInDouble(w1, step1, count) &&
        exactInDouble(w2, step2, count)) {
        if (mode == Write::Premultiplied)
            shadeBilinearChunks<Write::Premultiplied>(t, out, d, s, count, w1, w2, step1, step2);
        else
            shadeBilinearChunks<Write::General>(t, out, d, s, count, w1, w2, step1, step2);
        return;
    }
    switch (mode) {
        case Write::Stencil: shadeSpan<S, Write::Stencil>(t, out, d, s, count, w1, w2, step1, step2); break;
        case Write::Premultiplied: shadeSpan<S, Write::Premultiplied>(t, out, d, s, count, w1, w2, step1, step2); break;
        case Write::General: shadeSpan<S, Write::General>(t, out, d, s, count, w1, w2, step1, step2); break;
    }
}

// One colour over a span, as an untextured triangle of one vertex colour draws.
template <Write W>
void fillSpan(const Frag f, const Writer out, uint8_t* d, uint8_t* s, int count) {
    for (int i = 0; i < count; ++i, d += 4, ++s)
        if (out.passes(*s)) out.write<W>(d, *s, f);
}

// A stencil write of one colour: every pixel of the span counts, or none does.
template <>
void fillSpan<Write::Stencil>(const Frag f, const Writer out, uint8_t*, uint8_t* s, int count) {
    const StencilState st = out.stencil;
    if (st.alphaThreshold < 1.0f && f.a / 255.0f <= st.alphaThreshold) return;
    const uint8_t test = st.testMask, set = st.writeValue ? st.writeBit : 0;
    const uint8_t keep = static_cast<uint8_t>(st.writeValue ? 0xFF : ~st.writeBit);
    // Without branches, so that the loops go many bytes at a time.
    if (test == 0) {
        for (int i = 0; i < count; ++i) s[i] = static_cast<uint8_t>((s[i] & keep) | set);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const uint8_t was = s[i];
        const uint8_t passing = static_cast<uint8_t>((was & test) == test ? 0xFF : 0);
        s[i] = static_cast<uint8_t>((was & ~passing) | (((was & keep) | set) & passing));
    }
}

void fillSpan(Write mode, const Frag& f, const Writer& out, uint8_t* d, uint8_t* s, int count) {
    if (out.skipZero && f.zero()) return;
    switch (mode) {
        case Write::Stencil: fillSpan<Write::Stencil>(f, out, d, s, count); break;
        case Write::Premultiplied: fillSpan<Write::Premultiplied>(f, out, d, s, count); break;
        case Write::General: fillSpan<Write::General>(f, out, d, s, count); break;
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
    if (minX > maxX || minY > maxY) return;
    // A centre is inside an edge when its value is above 0, or 0 on an edge the triangle owns.
    const int64_t least[3] = {ownsEdge(p[1], p[2]) ? 0 : 1, ownsEdge(p[2], p[0]) ? 0 : 1, ownsEdge(p[0], p[1]) ? 0 : 1};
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

    if (_stencil.writing && _stencil.writeValue) _target.noteStencilSet(_stencil.writeBit, minX, minY, maxX, maxY);
    const Triangle shared(v, texture, area);
    const Writer out(_stencil, blend);
    // A clear vertex colour makes every fragment clear, whatever the texels: nothing to draw.
    if (shared.flat && shared.colour.zero() && out.skipZero) return;
    const Sampling sampling =
        texture == nullptr ? Sampling::None : (texture->isAntialiased() ? Sampling::Bilinear : Sampling::Nearest);
    const bool constant = sampling == Sampling::None && shared.flat;
    const Write mode = out.mode();
    const int64_t width = maxX - minX;
    // Where on a row every edge value reaches its least is an interval: an edge rising along the
    // row (stepX > 0) bounds it below by need / stepX rounded up, a falling one above by
    // -need / -stepX rounded down, where need = least - the row's first value.
    RowQuotient bound[3];
    for (int k = 0; k < 3; ++k) {
        const int64_t need = least[k] - rowStart[k];
        if (stepX[k] > 0) bound[k] = RowQuotient(need, stepX[k], -stepY[k]);
        if (stepX[k] < 0) bound[k] = RowQuotient(-need, -stepX[k], stepY[k]);
    }
    for (int y = minY; y <= maxY; ++y, rowStart[0] += stepY[0], rowStart[1] += stepY[1], rowStart[2] += stepY[2]) {
        int64_t lo = 0, hi = width;
        for (int k = 0; k < 3; ++k) {
            if (stepX[k] > 0) {
                lo = std::max(lo, bound[k].up());
                bound[k].next();
            } else if (stepX[k] < 0) {
                hi = std::min(hi, bound[k].down());
                bound[k].next();
            } else if (least[k] - rowStart[k] > 0) {
                hi = -1;
            }
        }
        if (lo > hi) continue;
        const int x = minX + static_cast<int>(lo), count = static_cast<int>(hi - lo + 1);
        uint8_t* d = _target.pixelAt(x, y);
        uint8_t* s = _target.stencilRow(y) + x;
        if (constant) {
            fillSpan(mode, shared.colour, out, d, s, count);
            continue;
        }
        const int64_t w1 = rowStart[1] + lo * stepX[1], w2 = rowStart[2] + lo * stepX[2];
        switch (sampling) {
            case Sampling::None:
                shadeSpan<Sampling::None>(mode, shared, out, d, s, count, w1, w2, stepX[1], stepX[2]);
                break;
            case Sampling::Nearest:
                shadeSpan<Sampling::Nearest>(mode, shared, out, d, s, count, w1, w2, stepX[1], stepX[2]);
                break;
            case Sampling::Bilinear:
                shadeSpan<Sampling::Bilinear>(mode, shared, out, d, s, count, w1, w2, stepX[1], stepX[2]);
                break;
        }
    }
}

}  // namespace eng
