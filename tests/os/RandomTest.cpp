/*
 * Checks that the seeded integer generator and the shared engine repeat their draws for a given
 * seed, and that the integers fill their range evenly. The generators are process-wide state, so
 * the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "os/Random.h"

namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { sys::Seam::reset(); }

    static std::vector<int> draw(unsigned seed, int count) {
        sys::srand(seed);
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(sys::rand());
        return out;
    }
};

TEST_F(RandomTest, SameSeedSameSequence) {
    EXPECT_EQ(draw(42, 100), draw(42, 100));
    EXPECT_NE(draw(42, 100), draw(43, 100));
}

TEST_F(RandomTest, UnseededBehavesAsSeedOne) {
    // Earlier draws in the same process would already have advanced the sequence.
    sys::Seam::reset();
    std::vector<int> unseeded;
    for (int i = 0; i < 20; ++i) unseeded.push_back(sys::rand());
    EXPECT_EQ(unseeded, draw(1, 20));
}

// Callers scale by 2^31 - 1 and take low bits; both ends of the range must be in use.
TEST_F(RandomTest, CoversTheWholeRange) {
    sys::srand(7);
    const int count = 20000;
    int highBit = 0;
    int oddLow = 0;
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        int r = sys::rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, sys::RAND_MAX_VALUE);
        highBit += (r >> 30) & 1;
        oddLow += r & 1;
        sum += r;
    }
    // Bit 30 is the highest a non-negative int can set, so about 10000 of the 20000 draws should
    // have it, give or take 1000. A generator with only 15 bits would score 0.
    EXPECT_NEAR(highBit, count / 2, count / 20);
    EXPECT_NEAR(oddLow, count / 2, count / 20);
    EXPECT_NEAR(sum / count / sys::RAND_MAX_VALUE, 0.5, 0.02);
}

TEST_F(RandomTest, SharedEngineIsOneProcessWideEngine) {
    EXPECT_EQ(&sys::sharedEngine(), &sys::sharedEngine());
    sys::sharedEngine().seed(5);
    std::uniform_int_distribution<int> pick(1, 6);
    int first = pick(sys::sharedEngine());
    sys::sharedEngine().seed(5);
    EXPECT_EQ(pick(sys::sharedEngine()), first);
}

}  // namespace
