/*
 * Checks that KYRandomObject starts from state zero, deals the same numbers as RandomObject after
 * equal seeding, and keeps ranged draws within their bounds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "board/KYRandomObject.h"
#include "board/RandomObject.h"

namespace {

TEST(KYRandomObject, StartsAtZeroAndFirstDeals38) {
    std::unique_ptr<KYRandomObject> random(KYRandomObject::create());
    EXPECT_EQ(random->getState(), 0u);
    EXPECT_EQ(random->rand(), 38);
}

TEST(KYRandomObject, DealsTheLevelGeneratorsSequenceForEverySeed) {
    for (int seed : {0, 20261229, -7}) {
        KYRandomObject mine;
        RandomObject level;
        mine.randSeed(seed);
        level.randSeed(seed);
        // Plain and ranged draws alternate, so a call that moved one generator further than the
        // other would upset the comparisons after it.
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(mine.rand(), level.rand()) << "seed " << seed << " step " << i;
            ASSERT_EQ(mine.rand(-40, 40), level.rand(-40, 40)) << "seed " << seed << " step " << i;
        }
    }
}

TEST(KYRandomObject, ARangeInEitherOrderStaysInsideAndAOneWideRangeStillSteps) {
    KYRandomObject random;
    random.randSeed(5);
    for (int i = 0; i < 500; ++i) {
        const int value = random.rand(9, 2);
        ASSERT_GE(value, 2);
        ASSERT_LE(value, 9);
    }
    const uint32_t before = random.getState();
    // Only one answer is possible here, so the check that matters is the state moving on.
    EXPECT_EQ(random.rand(5, 5), 5);
    EXPECT_NE(random.getState(), before);
}

}  // namespace
