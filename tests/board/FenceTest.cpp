/*
 * Exercises Fence, which keeps for each of a cell's four sides a wall or fence kind and a separate
 * breakable flag. Hits lower a fence kind one strength at a time until the side is open, while
 * walls stay. The remaining tests cover queries over several sides, opposite sides, neighbour
 * offsets, out-of-range sides and the static mapping between kinds, sides and strengths.
 */
#include <gtest/gtest.h>

#include "board/Fence.h"

namespace {

// The kind and the flag are set by separate calls, so a case can combine them freely, even a wall
// marked breakable.
Fence fenceWith(TileSide s, TileConst kind, bool breakable) {
    Fence f;
    f.setSide(s, kind);
    f.setBreakable(s, breakable);
    return f;
}

TEST(FenceTest, DefaultHasAllSidesOpen) {
    Fence f;
    EXPECT_FALSE(f.hasSide(TileSideAny));
    EXPECT_FALSE(f.isBreakable(TileSideAny));
    EXPECT_FALSE(f.isSideClosed());
    for (TileSide s = 0; s < TileSideCount; ++s) {
        EXPECT_EQ(f.getSide(s), 0);
        // An open side has no strength left and so already counts as dying.
        EXPECT_TRUE(f.isDying(s));
    }
}

TEST(FenceTest, StrengthThreeFenceBreaksInThreeHits) {
    // Kind 202 has strength 3, and each hit takes one off: 202, 201, 200, then 0 for open.
    Fence f = fenceWith(TileSideRight, 202, true);
    EXPECT_TRUE(f.doBreak(TileSideRight));
    EXPECT_EQ(f.getSide(TileSideRight), 201);
    // The flag has to survive the hits in between, or the second one would do nothing; it goes
    // only when the side opens.
    EXPECT_TRUE(f.isBreakable(TileSideRight));
    EXPECT_TRUE(f.doBreak(TileSideRight));
    EXPECT_EQ(f.getSide(TileSideRight), 200);
    EXPECT_TRUE(f.doBreak(TileSideRight));
    EXPECT_EQ(f.getSide(TileSideRight), 0);
    EXPECT_FALSE(f.isBreakable(TileSideRight));
    EXPECT_TRUE(f.isDying(TileSideRight));
    // Hitting an open side reports false and changes nothing.
    EXPECT_FALSE(f.doBreak(TileSideRight));
}

struct BreakCase {
    TileSide side;
    TileConst kind;
    bool breakable;
    // The side that is struck, which may differ from the side that carries the fence.
    TileSide hitSide;
    bool broke;
    TileConst after;
};

class FenceBreakTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(FenceBreakTest, OneHit) {
    const BreakCase& c = GetParam();
    Fence f = fenceWith(c.side, c.kind, c.breakable);
    EXPECT_EQ(f.doBreak(c.hitSide), c.broke);
    EXPECT_EQ(f.getSide(c.side), c.after);
}

// A hit counts only if the side is a single one, is marked breakable and holds a fence kind of
// that same side. In the last case 180 is a bottom fence placed on the top side, so it stays 180.
INSTANTIATE_TEST_SUITE_P(
    Cases, FenceBreakTest,
    ::testing::Values(BreakCase{TileSideTop, 25, true, TileSideTop, false, 25},   // wall never breaks
                      BreakCase{TileSideTop, 25, false, TileSideTop, false, 25},  // nor when marked so
                      BreakCase{TileSideTop, 170, true, TileSideTop, true, 0},    // strength 1 opens
                      BreakCase{TileSideBottom, 182, true, TileSideBottom, true, 181},
                      BreakCase{TileSideLeft, 191, true, TileSideLeft, true, 190},
                      BreakCase{TileSideLeft, 191, false, TileSideLeft, false, 191},  // not breakable
                      BreakCase{TileSideLeft, 191, true, TileSideRight, false, 191},  // other side hit
                      BreakCase{TileSideLeft, 191, true, TileSideAny, false, 191},    // any side: no-op
                      BreakCase{TileSideLeft, 191, true, TileSideAll, false, 191},
                      BreakCase{TileSideTop, 180, true, TileSideTop, false, 180}));  // other side's kind

TEST(FenceTest, AnySideQueriesAndClosedSides) {
    Fence f;
    f.setSide(TileSideLeft, 27);
    EXPECT_TRUE(f.hasSide(TileSideAny));
    // The left side holds only a wall, which was not marked breakable.
    EXPECT_FALSE(f.isBreakable(TileSideAny));
    f.setSide(TileSideTop, 171);
    f.setBreakable(TileSideTop, true);
    EXPECT_TRUE(f.isBreakable(TileSideAny));
    // Bottom and right are still open here; closed means that all four sides hold something, wall
    // or fence.
    EXPECT_FALSE(f.isSideClosed());
    f.setSide(TileSideBottom, 26);
    f.setSide(TileSideRight, 200);
    EXPECT_TRUE(f.isSideClosed());
    f.setSide(TileSideRight, 0);
    EXPECT_FALSE(f.isSideClosed());
}

TEST(FenceTest, OppositeSide) {
    Fence f;
    f.setSide(TileSideBottom, 26);
    f.setSide(TileSideRight, 28);
    // Asking about the top looks at the bottom, where wall 26 stands. Combined values such as
    // TopBottom or Any have no single opposite and give false.
    EXPECT_TRUE(f.hasSideOpposite(TileSideTop));
    EXPECT_FALSE(f.hasSideOpposite(TileSideBottom));
    EXPECT_TRUE(f.hasSideOpposite(TileSideLeft));
    EXPECT_FALSE(f.hasSideOpposite(TileSideRight));
    EXPECT_FALSE(f.hasSideOpposite(TileSideTopBottom));
    EXPECT_FALSE(f.hasSideOpposite(TileSideAny));
}

TEST(FenceTest, NeighbourOffsetsPerSide) {
    Fence f;
    // Both tables are indexed by side value: sides 0 and 1 change y, sides 2 and 3 change x. A
    // value that names no single side gives an offset of 0.
    const int dx[] = {0, 0, -1, 1};
    const int dy[] = {-1, 1, 0, 0};
    for (TileSide s = 0; s < TileSideCount; ++s) {
        EXPECT_EQ(f.getSideOffsetX(s), dx[s]) << s;
        EXPECT_EQ(f.getSideOffsetY(s), dy[s]) << s;
    }
    EXPECT_EQ(f.getSideOffsetX(TileSideAll), 0);
    EXPECT_EQ(f.getSideOffsetY(TileSideAny), 0);
}

TEST(FenceTest, OutOfRangeSidesAreIgnored) {
    Fence f;
    f.setSide(7, 25);
    f.setBreakable(-3, true);
    // Writes to sides outside the range must leave the fence equal to a new one, and reads there
    // give 0 or false.
    EXPECT_EQ(f, Fence());
    EXPECT_EQ(f.getSide(9), 0);
    EXPECT_FALSE(f.isBreakable(5));
}

TEST(FenceTest, KindClassification) {
    EXPECT_EQ(Fence::sideOfKind(25), TileSideTop);
    EXPECT_EQ(Fence::sideOfKind(28), TileSideRight);
    EXPECT_EQ(Fence::sideOfKind(182), TileSideBottom);
    EXPECT_EQ(Fence::sideOfKind(190), TileSideLeft);
    // A strength 3 fence is the last of its row, so 173 belongs to no side, as does 29 just after
    // the walls 25 to 28.
    EXPECT_EQ(Fence::sideOfKind(173), TileSideAny);
    EXPECT_EQ(Fence::sideOfKind(29), TileSideAny);
    // Walls have strength 0, and fence strengths count up from 1 within a side: 200 is 1, 201 is
    // 2, and 172 is 3 for the top.
    EXPECT_EQ(Fence::strengthOfKind(27), 0);
    EXPECT_EQ(Fence::strengthOfKind(200), 1);
    EXPECT_EQ(Fence::strengthOfKind(172), 3);
    EXPECT_EQ(Fence::fenceOf(TileSideRight, 2), 201);
    EXPECT_EQ(Fence::wallOf(TileSideLeft), 27);
}

}  // namespace
