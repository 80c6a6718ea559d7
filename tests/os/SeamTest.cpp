/*
 * Checks that one seed fixes both the random draws and the clocks, and that a reset undoes this.
 * The helper seeds everything, then interleaves draws and clock reads into one list, so two runs
 * match only if every source repeats in step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "os/Random.h"
#include "os/Seam.h"

namespace {

class SeamTest : public ::testing::Test {
protected:
    void TearDown() override { sys::Seam::reset(); }

    // Everything a run might draw, in the order a run might draw it.
    static std::vector<int64_t> run(unsigned seed) {
        sys::Seam::seedAll(seed);
        std::vector<int64_t> seen;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (int i = 0; i < 50; ++i) {
            seen.push_back(sys::rand());
            seen.push_back(static_cast<int64_t>(sys::sharedEngine()()));
            // Scaled and truncated to an integer so that it fits the list beside the other values.
            seen.push_back(static_cast<int64_t>(unit(sys::sharedEngine()) * 1e9));
            seen.push_back(sys::tickMicros());
            seen.push_back(sys::time());
            seen.push_back(sys::localTime(sys::time()).tm_hour);
        }
        return seen;
    }
};

TEST_F(SeamTest, SameSeedRepeatsExactly) {
    EXPECT_EQ(run(2024), run(2024));
}

TEST_F(SeamTest, DifferentSeedsDiffer) {
    EXPECT_NE(run(1), run(2));
    // The lists above differ as soon as one source does, so the clock value is compared on its
    // own.
    EXPECT_NE(sys::Seam::frozenMicrosFor(1), sys::Seam::frozenMicrosFor(2));
}

TEST_F(SeamTest, SeedAllFreezesTheClocksAtTheSeedsValue) {
    sys::Seam::seedAll(77);
    EXPECT_TRUE(sys::Seam::isClockFrozen());
    EXPECT_EQ(sys::nowMicros(), sys::Seam::frozenMicrosFor(77));
    EXPECT_EQ(sys::time(), sys::Seam::frozenMicrosFor(77) / 1000000);
}

TEST_F(SeamTest, ResetRestoresRunningClocksAndDefaultSeeds) {
    sys::Seam::seedAll(9);
    sys::Seam::reset();
    EXPECT_FALSE(sys::Seam::isClockFrozen());
    // A default-constructed engine starts from the standard's fixed default seed, so equal first
    // outputs show the shared engine is back there.
    std::mt19937 fresh;
    EXPECT_EQ(sys::sharedEngine()(), fresh());
}

}  // namespace
