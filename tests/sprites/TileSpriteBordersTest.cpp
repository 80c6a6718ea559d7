/*
 * Checks how the eight neighbour bits of a cell are turned into border images, once for four
 * quarters and once for twelve stroke pieces. Both functions are called directly with flags, so no
 * board or scene is needed.
 */
#include <gtest/gtest.h>

#include <array>

#include "sprites/TileSprite.h"

namespace {

// Neighbour bits: 0 above-left, 1 above, 2 above-right, 3 left, 4 right, 5 below-left, 6 below, 7 below-right.
constexpr int ABOVE_LEFT = 1 << 0, ABOVE = 1 << 1, LEFT = 1 << 3, BELOW = 1 << 6;

// Images run upper left, upper right, lower left, lower right. With above and left set but not the
// diagonal, the upper left quarter gets 7, the upper right sees only above and gets 14, the lower
// left sees only left and gets 13, and the lower right keeps 22.
struct CornerCase {
    const char* name;
    int flags;
    std::array<int, 4> images;
};

class SeamlessCorners : public ::testing::TestWithParam<CornerCase> {};

TEST_P(SeamlessCorners, PickTheImageOfEachQuarter) {
    EXPECT_EQ(GetParam().images, TileSprite::seamlessImages(GetParam().flags));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SeamlessCorners,
    ::testing::Values(CornerCase{"NoBrothers", 0, {19, 20, 21, 22}}, CornerCase{"AllBrothers", 0xff, {3, 4, 5, 6}},
                      CornerCase{"OnlyAbove", ABOVE, {11, 14, 21, 22}},
                      CornerCase{"AboveAndLeftWithoutTheDiagonal", ABOVE | LEFT, {7, 14, 13, 22}},
                      CornerCase{"AboveLeftAloneCountsForNothing", ABOVE_LEFT, {19, 20, 21, 22}},
                      CornerCase{"OnlyBelow", BELOW, {19, 20, 17, 16}}),
    [](const ::testing::TestParamInfo<CornerCase>& info) { return info.param.name; });

// Pieces 0 to 3 run along the top, 4 to 7 are the sides as left and right pairs, and 8 to 11 run
// along the bottom. With only below set, the last four become 0.
struct StrokeCase {
    const char* name;
    int flags;
    std::array<int, 12> images;
};

class Strokes : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(Strokes, PickTheImageOfEachPiece) {
    EXPECT_EQ(GetParam().images, TileSprite::strokeImages(GetParam().flags));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, Strokes,
    ::testing::Values(StrokeCase{"NoNeighbours", 0, {4, 1, 1, 4, 2, 2, 2, 2, 5, 3, 3, 5}},
                      StrokeCase{"AllNeighbours", 0xff, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      StrokeCase{"OnlyBelow", BELOW, {4, 1, 1, 4, 2, 2, 2, 2, 0, 0, 0, 0}},
                      StrokeCase{"OnlyTheUpperLeftDiagonal", ABOVE_LEFT, {0, 7, 1, 4, 0, 2, 2, 2, 5, 3, 3, 5}},
                      StrokeCase{"AboveAndLeftJoin", ABOVE | LEFT, {7, 0, 0, 0, 0, 2, 0, 2, 0, 3, 3, 5}}),
    [](const ::testing::TestParamInfo<StrokeCase>& info) { return info.param.name; });

}  // namespace
