// The rasteriser over a fixed mixture of triangles that reaches each of its paths (nearest and
// bilinear sampling with coordinates past the edges, flat, white and mixed vertex colours,
// transparent texels, every blend factor, stencil writes and tests, a fractional scissor, shared
// edges), compared by digest with tests/data/pictures/digests.txt. A quicker rasteriser must draw
// the same bytes; re-making the digest: docs/rendering.md.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/images/Texture2D.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Rasterizer.h"
#include "tests/support/PictureDigest.h"

namespace {

using namespace eng;

constexpr int WIDTH = 200, HEIGHT = 160;

// A fixed sequence, so the mixture is the same on every run and every machine.
struct Draws {
    uint32_t state = 12345;
    uint32_t next() { return state = state * 1664525u + 1013904223u; }
    int below(int n) { return static_cast<int>((next() >> 8) % static_cast<uint32_t>(n)); }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(next() >> 8) / 16777216.0f; }
    uint8_t byte() { return static_cast<uint8_t>(next() >> 24); }
};

// Texels by a rule of their position; every fourth texel fully transparent when holes are asked.
Texture2D* makeTexture(int width, int height, bool smooth, bool holes) {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t a = holes && (x + y) % 4 == 0 ? 0 : static_cast<uint8_t>(255 - (x * 37 + y * 11) % 200);
            // Premultiplied: no channel above the alpha.
            bytes.insert(bytes.end(), {static_cast<uint8_t>((x * 53) % (a + 1)), static_cast<uint8_t>((y * 71) % (a + 1)),
                                       static_cast<uint8_t>((x * y * 13) % (a + 1)), a});
        }
    auto* texture = new Texture2D();
    texture->initWithData(bytes.data(), bytes.size(), width, height);
    if (!smooth) texture->setAliasTexParameters();
    return texture;
}

const BlendFunc BLENDS[] = {
    BlendFunc::ALPHA_PREMULTIPLIED,
    BlendFunc::ALPHA_PREMULTIPLIED,
    BlendFunc::ALPHA_NON_PREMULTIPLIED,
    BlendFunc::ADDITIVE,
    BlendFunc::DISABLE,
    {BlendFactor::ONE, BlendFactor::ONE},
    {BlendFactor::DST_COLOR, BlendFactor::ZERO},
    {BlendFactor::ZERO, BlendFactor::ONE_MINUS_SRC_COLOR},
    {BlendFactor::DST_ALPHA, BlendFactor::ONE_MINUS_DST_ALPHA},
    {BlendFactor::ONE_MINUS_DST_COLOR, BlendFactor::SRC_COLOR},
    {BlendFactor::SRC_ALPHA, BlendFactor::DST_COLOR},
    {0x9999, BlendFactor::ONE},  // an unknown factor counts as zero
};

struct Scene {
    FrameBuffer frame{WIDTH, HEIGHT};
    Rasterizer raster{frame};
    Texture2D* textures[4] = {makeTexture(8, 8, false, false), makeTexture(16, 16, true, true),
                              makeTexture(5, 3, true, false), makeTexture(1, 1, false, true)};
    Draws draws;

    ~Scene() {
        for (Texture2D* texture : textures) texture->release();
    }

    Color4B colour() {
        return Color4B(draws.byte(), draws.byte(), draws.byte(), draws.byte());
    }

    // Random triangles: corners on whole pixels, half pixels or anywhere, some off the frame.
    void triangles(int count) {
        for (int i = 0; i < count; ++i) {
            V3F_C4B_T2F v[3];
            const int snap = draws.below(3);
            const Color4B flat = draws.below(3) == 0 ? Color4B(255, 255, 255, 255) : colour();
            const bool mixed = draws.below(3) == 0;
            // Mostly small, some larger than the frame.
            const float reach = draws.below(10) == 0 ? 160.0f : draws.between(1.0f, 40.0f);
            const float cx = draws.between(-10.0f, WIDTH + 10.0f), cy = draws.between(-10.0f, HEIGHT + 10.0f);
            for (V3F_C4B_T2F& corner : v) {
                float x = cx + draws.between(-reach, reach), y = cy + draws.between(-reach, reach);
                if (snap == 1) x = static_cast<float>(static_cast<int>(x)), y = static_cast<float>(static_cast<int>(y));
                if (snap == 2) x = static_cast<int>(x) + 0.5f, y = static_cast<int>(y) + 0.5f;
                corner.vertices = Vec3(x, y, 0.0f);
                corner.colors = mixed ? colour() : flat;
                corner.texCoords = Tex2F{draws.between(-0.4f, 1.4f), draws.between(-0.4f, 1.4f)};
            }
            const int kind = draws.below(5);
            const Texture2D* texture = kind == 4 ? nullptr : textures[kind];
            const uint16_t indices[3] = {0, 1, 2};
            raster.drawTriangles(v, 3, indices, 3, texture, BLENDS[draws.below(sizeof BLENDS / sizeof BLENDS[0])]);
        }
    }

    // A grid of quads sharing their edges, at a fractional offset, as the renderer lays quads out.
    void quadGrid(float x0, float y0, float side, const Texture2D* texture) {
        std::vector<V3F_C4B_T2F> vertices;
        std::vector<uint16_t> indices;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column) {
                const float left = x0 + column * side, bottom = y0 + row * side;
                const Color4B c(200, 180, 160, 200);
                const uint16_t b = static_cast<uint16_t>(vertices.size());
                vertices.push_back({Vec3(left, bottom + side, 0), c, {0, 0}});
                vertices.push_back({Vec3(left, bottom, 0), c, {0, 1}});
                vertices.push_back({Vec3(left + side, bottom + side, 0), c, {1, 0}});
                vertices.push_back({Vec3(left + side, bottom, 0), c, {1, 1}});
                for (uint16_t k : {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 3), uint16_t(b + 2), uint16_t(b + 1)})
                    indices.push_back(k);
            }
        raster.drawTriangles(vertices.data(), vertices.size(), indices.data(), indices.size(), texture,
                             BlendFunc::ALPHA_PREMULTIPLIED);
    }

    void draw() {
        frame.clear(Color4B(0, 0, 0, 0));
        triangles(120);
        quadGrid(10.25f, 12.75f, 13.5f, textures[0]);
        quadGrid(95.5f, 70.0f, 17.0f, textures[1]);
        // Every covered pixel sets bit 1; above half alpha sets bit 2; then draws inside both.
        StencilState& stencil = raster.getStencilState();
        stencil.writing = true;
        stencil.writeBit = 1;
        triangles(6);
        stencil.writeBit = 2;
        stencil.alphaThreshold = 0.5f;
        triangles(10);
        stencil = StencilState();
        stencil.testMask = 1;
        triangles(40);
        stencil.testMask = 3;
        triangles(40);
        // Clearing bit 1 where a few triangles cover.
        stencil = StencilState();
        stencil.writing = true;
        stencil.writeBit = 1;
        stencil.writeValue = false;
        triangles(4);
        stencil = StencilState();
        stencil.testMask = 1;
        triangles(30);
        stencil = StencilState();
        raster.setScissor(Rect(20.3f, 15.7f, 120.4f, 90.6f));
        triangles(60);
        raster.clearScissor();
        triangles(60);
    }
};

TEST(RasterDigest, TheMixtureDrawsTheStoredBytes) {
    Scene scene;
    scene.draw();
    std::vector<uint8_t> bytes = scene.frame.bytes();
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) bytes.push_back(scene.frame.getStencil(x, y));
    const std::string digest = m3test::pictureDigest(bytes.data(), bytes.size(), WIDTH, HEIGHT);
    const std::string failure = m3test::checkPictureDigest("raster-mixture", digest);
    EXPECT_TRUE(failure.empty()) << failure;
}

}  // namespace
