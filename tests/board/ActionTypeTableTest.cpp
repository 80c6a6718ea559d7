/*
 * Looks up listed types in a small table and gets their values, while an unlisted type and casts
 * of -4 and 100000 give 0.
 */
#include <gtest/gtest.h>

#include "board/ActionTypeTable.h"

namespace {

using T = GameItemActionType;

TEST(ActionTypeTable, GivesTheHandlerOfATypeAndNoneForOthers) {
    const ActionTypeTable<int> table = {{T::Score, 3}, {T::Lift, 9}, {T::SwapItem, 5}};
    EXPECT_EQ(table.find(T::Score), 3);
    EXPECT_EQ(table.find(T::Lift), 9);
    EXPECT_EQ(table.find(T::SwapItem), 5);
    EXPECT_EQ(table.find(T::BoardBoost), 0);
    EXPECT_EQ(table.find(static_cast<T>(-4)), 0);
    EXPECT_EQ(table.find(static_cast<T>(100000)), 0);
}

}  // namespace
