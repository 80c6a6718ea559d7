/*
 * Checks how the counter of the level screen shows the moves left, switching between two labels by
 * the count. It also checks that a counter of another type stays empty and that removing an effect
 * that was never set changes nothing.
 */
#include <gtest/gtest.h>

#include "screens/MoveOrTimeCounter.h"
#include "tests/screens/HudStage.h"
#include "zubCore/ui/controls/UILabelFNT.h"

namespace {

class MoveCounterTest : public m3test::HudStage {};

TEST_F(MoveCounterTest, SixAndUpUseTheManyLabelFiveAndBelowTheFewOne) {
    struct Row {
        int count;
        bool many;
    } rows[] = {{12, true}, {6, true}, {5, false}, {1, false}, {0, false}, {-3, false}};
    MoveOrTimeCounter* counter = MoveOrTimeCounter::create(1, MoveOrTimeCounter::MOVES, 20);
    ASSERT_NE(counter->getManyLabel(), nullptr);
    ASSERT_NE(counter->getFewLabel(), nullptr);
    // Both labels get the text at each count, the hidden one too. The limit lies between 6 and 5,
    // and -3 is shown as it is, not raised to 0.
    for (const Row& row : rows) {
        counter->setCount(row.count);
        EXPECT_EQ(counter->getManyLabel()->isVisible(), row.many) << row.count;
        EXPECT_EQ(counter->getFewLabel()->isVisible(), !row.many) << row.count;
        EXPECT_EQ(counter->getManyLabel()->getString(), std::to_string(row.count));
        EXPECT_EQ(counter->getFewLabel()->getString(), std::to_string(row.count));
    }
    EXPECT_EQ(counter->getInitialCount(), 20);
}

TEST_F(MoveCounterTest, AnotherTypeBuildsNothingAndIgnoresCounts) {
    MoveOrTimeCounter* counter = MoveOrTimeCounter::create(1, 2, 7);
    ASSERT_NE(counter, nullptr);
    // None of these calls may rely on a label or holder, as this type has created no children.
    counter->setCount(3);
    counter->setMoveEffect();
    counter->removeMoveEffect();
    EXPECT_EQ(counter->getChildrenCount(), 0u);
    EXPECT_EQ(counter->getManyLabel(), nullptr);
}

TEST_F(MoveCounterTest, RemovingTheEffectWithoutOneDoesNothing) {
    MoveOrTimeCounter* counter = MoveOrTimeCounter::create(1, MoveOrTimeCounter::MOVES, 7);
    const size_t before = counter->getEffectHolder()->getChildrenCount();
    counter->removeMoveEffect();
    EXPECT_EQ(counter->getEffectHolder()->getChildrenCount(), before);
}

}  // namespace
