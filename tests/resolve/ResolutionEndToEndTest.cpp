#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/GameBoardActionArray.h"
#include "board/GameItemActionType.h"
#include "board/GameTarget.h"
#include "tests/support/BoardStage.h"

namespace {

constexpr int FRAME_BUDGET = 600;

// Rule producers on the top row drop fixed colour lists: the swap clears a
// line of 5s, the refill drops a line of 6s, the second refill settles.
const char* START = R"(
    1[k311] 2[k312] 3[k313] 4[k314]
    3       4       1       2
    2       1       4       3
    5       5       3       5
)";

const char* SETTLED = R"(
    1[k311] 5[k312] 2[k313] 4[k314]
    1       2       3       2
    3       4       1       3
    2       1       4       3
)";

int colourBit(int colour) {
    return 1 << colour;
}

int itemCount(const GameBoardLogic* logic) {
    int n = 0;
    for (const GameItemData* cell : logic->book.items) n += (cell->exists && cell->kind != 0) ? 1 : 0;
    return n;
}

bool hasLineOfThree(GameBoardLogic* logic) {
    for (const GameItemData* cell : logic->book.items) {
        if (cell->property.color != 0 && logic->checkMatchQuick(cell->coord, cell->property.color))
            return true;
    }
    return false;
}

// The kinds of the records standing in any list at the end of each frame.
std::set<GameItemActionType> recordKinds(const GameBoardLogic* logic) {
    std::set<GameItemActionType> kinds;
    for (int list = 0; list < GameBoardActionArray::LIST_COUNT; ++list)
        for (const GameBoardActionDataSet* record : logic->actions.list(list)) kinds.insert(record->type);
    return kinds;
}

TEST(ResolutionEndToEnd, OneSwapResolvesThroughACascadeToAStableBoard) {
    m3test::BoardStage::Options options = m3test::BoardStage::headless(11);
    options.colors = {1, 2, 3, 4, 5, 6};
    const int lists[3][2] = {{6, 1}, {6, 5}, {6, 2}};
    for (int p = 0; p < 3; ++p)
        options.producers[p + 1] = {{1, colourBit(lists[p][0])}, {1, colourBit(lists[p][1])}};
    options.goals = {GameTarget("1_5", 10), GameTarget("1_6", 10), GameTarget("1_1", 10)};
    options.fallingMap = true;
    m3test::BoardStage stage(START, options);
    GameBoardLogic* logic = stage.logic;
    const int items = itemCount(logic);

    logic->swapedItemAndMatch({IntCoord{3, 2, 0}, IntCoord{3, 3, 0}});
    logic->setNeedCheckFalling(false);
    std::set<GameItemActionType> seen;
    ASSERT_TRUE(stage.runUntil(
        [&] {
            std::set<GameItemActionType> now = recordKinds(logic);
            seen.insert(now.begin(), now.end());
            return stage.isStill();
        },
        FRAME_BUDGET, "stable board"));

    EXPECT_EQ(stage.board(), m3test::BoardStage::expected(SETTLED));
    EXPECT_FALSE(hasLineOfThree(logic));
    EXPECT_EQ(itemCount(logic), items);
    for (const GameItemData* cell : logic->book.items)
        EXPECT_EQ(cell->status, ItemStatus::None) << std::string(cell->coord);
    EXPECT_TRUE(logic->actions.list(GameBoardActionArray::Destroy).empty());
    EXPECT_TRUE(logic->actions.list(GameBoardActionArray::Falling).empty());

    // Three 5s from the swap, three 6s from the cascade, nothing else.
    EXPECT_EQ(logic->targets.targets[0].count, 3);
    EXPECT_EQ(logic->targets.targets[1].count, 3);
    EXPECT_EQ(logic->targets.targets[2].count, 0);
    // Swap group: 3 plain pieces x combo 1 x 10; cascade group: 3 x combo 2 x 10.
    EXPECT_EQ(logic->score, 30 + 60);
    EXPECT_EQ(logic->movesUsed, 1);

    // Plain pieces only: no special piece, bomb or cover effect on a cell took part. The records
    // that stood in the lists were matches, falls, refills and scores, and nothing else.
    for (const GameItemData* cell : logic->book.items) EXPECT_EQ(cell->specialType, SpecialType::None);
    using T = GameItemActionType;
    EXPECT_EQ(seen, (std::set<T>{T::DeletedByMatch, T::FallingUpDown, T::FallingProduct, T::Score}));
}

}  // namespace
