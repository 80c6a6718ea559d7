#include <gtest/gtest.h>

#include <string>

#include "board/BoardNotation.h"
#include "board/GameItemData.h"
#include "board/GameItemStatus.h"

namespace {

// Row = current status 0..9, column = requested status 0..9; 'x' = taken.
// Written out by hand from the rules: quiet cells take anything, matched or
// blasted cells only turn into hit, falling cells may still be covered.
const char* const TRANSITIONS[] = {
    "xxxxxxxxxx",  // 0 none
    "........x.",  // 1 matched
    "........x.",  // 2 blasted
    "..........",  // 3 reserved
    ".xx..xx.x.",  // 4 falling
    ".xx...x.x.",  // 5 covered
    ".xx.....x.",  // 6 fall ended
    "..........",  // 7 colour-marked
    "..........",  // 8 hit
    "..........",  // 9 unknown value
};

TEST(GameItemStatusTest, TransitionTable) {
    for (int current = 0; current < 10; ++current) {
        for (int requested = 0; requested < 10; ++requested) {
            bool taken = TRANSITIONS[current][requested] == 'x';
            EXPECT_EQ(GameItemStatus::accepts(current, requested), taken) << current << " -> " << requested;
            EXPECT_EQ(GameItemStatus::next(current, requested), taken ? requested : current);
        }
    }
}

TEST(GameItemStatusTest, NegativeAndLargeValuesAcceptNothing) {
    EXPECT_FALSE(GameItemStatus::accepts(-1, 0));
    EXPECT_FALSE(GameItemStatus::accepts(100, 8));
    EXPECT_TRUE(GameItemStatus::accepts(0, -5));  // a quiet cell takes any value
}

TEST(GameItemStatusTest, CellFollowsTheTable) {
    GameItemData cell;
    cell.addItemStatus(ItemStatus::Falling);
    EXPECT_EQ(cell.status, ItemStatus::Falling);
    cell.addItemStatus(ItemStatus::Covered);
    EXPECT_EQ(cell.status, ItemStatus::Covered);
    cell.addItemStatus(ItemStatus::Falling);
    EXPECT_EQ(cell.status, ItemStatus::Covered);
    cell.addItemStatus(ItemStatus::FallEnded);
    cell.addItemStatus(ItemStatus::Covered);
    EXPECT_EQ(cell.status, ItemStatus::FallEnded);
    cell.addItemStatus(ItemStatus::Matched);
    cell.addItemStatus(ItemStatus::Hit);
    EXPECT_EQ(cell.status, ItemStatus::Hit);
    cell.addItemStatus(ItemStatus::None);
    EXPECT_EQ(cell.status, ItemStatus::Hit);
}

}  // namespace
