/*
 * Cuts one fixed quad with different polygons and checks how much of it is left. A case goes
 * through begin with its polygon and then clipQuad, which fills the vertex and index lists that
 * areaOf adds up triangle by triangle. A second test follows slotDone, which decides when the
 * clipping ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "skeleton/SkeletonClipping.h"

namespace {

eng::V3F_C4B_T2F corner(float x, float y, float u, float v) {
    eng::V3F_C4B_T2F p;
    p.vertices = eng::Vec3(x, y, 0);
    p.texCoords = {u, v};
    return p;
}

float areaOf(const std::vector<eng::V3F_C4B_T2F>& v, const std::vector<uint16_t>& idx) {
    float area = 0;
    // Adding on the left keeps the unsigned arithmetic from wrapping when the list is empty; the
    // area is then 0.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const auto &a = v[idx[i]].vertices, &b = v[idx[i + 1]].vertices, &c = v[idx[i + 2]].vertices;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

struct ClipCase {
    const char* name;
    std::vector<float> polygon;
    float area;  // of the 32 x 8 quad from (10, -4) that is left
};

// The quad spans x 10 to 42 and y -4 to 4, so the first square keeps x 10 to 20 and y 0 to 4,
// which is 10 x 4 = 40.
const ClipCase kClipCases[] = {
    {"a square over part of the quad", {0, 0, 20, 0, 20, 20, 0, 20}, 40},
    {"the same square clockwise", {0, 0, 0, 20, 20, 20, 20, 0}, 40},
    {"a polygon around the whole quad", {0, -10, 50, -10, 50, 10, 0, 10}, 256},
    {"a polygon beside the quad", {100, 0, 120, 0, 120, 20}, 0},
    {"fewer than three points", {0, 0, 20, 0}, 0},
};

TEST(SkeletonClippingTest, QuadsAreCutToThePolygon) {
    const eng::V3F_C4B_T2F quad[4] = {corner(10, -4, 0, 1), corner(10, 4, 0, 0), corner(42, 4, 1, 0),
                                      corner(42, -4, 1, 1)};
    for (const auto& c : kClipCases) {
        skel::SkeletonClipping clipping;
        clipping.begin(c.polygon, 3);
        std::vector<eng::V3F_C4B_T2F> vertices;
        std::vector<uint16_t> indices;
        clipping.clipQuad(quad, vertices, indices);
        EXPECT_NEAR(areaOf(vertices, indices), c.area, 1e-3f) << c.name;
        // u runs from 0 at x 10 to 1 at x 42, so a cut at x 20 must give 10 / 32 = 0.3125.
        for (const auto& p : vertices)  // texture coordinates follow the cut
            EXPECT_NEAR(p.texCoords.u, (p.vertices.x - 10) / 32, 1e-4f) << c.name;
    }
}

TEST(SkeletonClippingTest, ClippingStopsAfterItsEndSlot) {
    skel::SkeletonClipping clipping;
    clipping.begin({0, 0, 1, 0, 1, 1}, 4);
    clipping.slotDone(3);
    EXPECT_TRUE(clipping.isClipping());
    clipping.slotDone(4);
    EXPECT_FALSE(clipping.isClipping());
}

}  // namespace
