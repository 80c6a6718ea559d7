/*
 * Fixes the exact number sequence of the generator, so that a seed replays the same draws. A draw
 * moves the state to state * 214013 + 2531011 modulo 2^32 and returns bits 16 to 30 of the new
 * state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "board/RandomObject.h"

namespace {

TEST(RandomObject, SeedZeroDeals38Then7719) {
    std::shared_ptr<RandomObject> random = RandomObject::create();
    random->randSeed(0);
    // From state 0 the new state is 2531011, and 2531011 >> 16 is 38.
    EXPECT_EQ(random->rand(), 38);
    EXPECT_EQ(random->seed, 2531011u);
    EXPECT_EQ(random->rand(), 7719);
}

TEST(RandomObject, StartsAtStateZero) {
    EXPECT_EQ(RandomObject::create()->seed, 0u);
    EXPECT_EQ(RandomObject::create()->rand(), 38);
}

TEST(RandomObject, SameSeedSameSequence) {
    RandomObject a, b;
    a.randSeed(123456);
    b.randSeed(123456);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.rand(), b.rand()) << i;
}

TEST(RandomObject, NegativeSeedKeepsItsBits) {
    RandomObject random;
    random.randSeed(-1);
    EXPECT_EQ(random.seed, 0xFFFFFFFFu);
    // (2^32 - 1) * 214013 + 2531011 mod 2^32 = 2316998
    EXPECT_EQ(random.rand(), (2316998 >> 16) & 32767);
}

TEST(RandomObject, RangeTakesEitherOrderAndAdvancesOnce) {
    RandomObject a, b, c;
    a.randSeed(99);
    b.randSeed(99);
    EXPECT_EQ(a.rand(5, 2), b.rand(2, 5));
    EXPECT_EQ(a.seed, b.seed);

    c.randSeed(99);
    uint32_t before = c.seed;
    // A range of one value still uses up a draw; skipping it would shift every later number of the
    // sequence.
    EXPECT_EQ(c.rand(3, 3), 3);
    EXPECT_NE(c.seed, before);
}

TEST(RandomObject, RangeIsLowPlusDrawModuloWidth) {
    RandomObject random;
    random.randSeed(0);
    // The width counts both ends, 20 - 10 + 1 = 11, so 38 % 11 = 5 gives 15.
    EXPECT_EQ(random.rand(10, 20), 10 + 38 % 11);
    EXPECT_EQ(random.rand(-3, 3), -3 + 7719 % 7);
}

TEST(RandomObject, RangeStaysInsideItsBounds) {
    RandomObject random;
    random.randSeed(2024);
    for (int i = 0; i < 2000; ++i) {
        int lo = i % 17 - 8;
        int hi = lo + i % 5;
        int r = random.rand(hi, lo);
        ASSERT_GE(r, lo);
        ASSERT_LE(r, hi);
    }
    // The whole int range must not overflow the width.
    int wide = random.rand(INT_MIN, INT_MAX);
    EXPECT_GE(wide, INT_MIN);
    // One draw is at most 32767, so a wide range is only reached in its lowest part.
    EXPECT_LE(wide, INT_MIN + 32767);
}

}  // namespace
