#include <gtest/gtest.h>

#include <string>

#include "board/BoardNotation.h"
#include "engine/base/Log.h"
#include "resolve/FallingItemLogic.h"
#include "tests/resolve/MatchBoard.h"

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

bool logged(const char* text) {
    for (const auto& line : eng::Log::lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

TEST(ResolutionEndToEnd, OneSwapResolvesThroughACascadeToAStableBoard) {
    MatchBoard board(START);
    GameBoardLogic* logic = board.logic;
    logic->levelColors = {1, 2, 3, 4, 5, 6};
    const int lists[3][2] = {{6, 1}, {6, 5}, {6, 2}};
    for (int p = 0; p < 3; ++p) {
        logic->producerLists[p + 1] = {{1, colourBit(lists[p][0])}, {1, colourBit(lists[p][1])}};
        logic->producerFlags[p + 1] = 1;
    }
    logic->targets.targets.emplace_back("1_5", 10);
    logic->targets.targets.emplace_back("1_6", 10);
    logic->targets.targets.emplace_back("1_1", 10);
    FallingItemLogic::preUpdateHelpMap(logic);
    const int items = itemCount(logic);

    logic->swapedItemAndMatch({IntCoord{3, 2, 0}, IntCoord{3, 3, 0}});
    logic->setNeedCheckFalling(false);
    int frames = 0;
    while (!logic->stable && frames < FRAME_BUDGET) {
        logic->fallingMatchUpdate(1.0f / 60.0f);
        ++frames;
    }
    ASSERT_TRUE(logic->stable) << "not stable after " << frames << " frames\n"
                               << BoardNotation::print(logic->book);

    BoardNotation::PrintOptions grid;
    grid.details = false;
    EXPECT_EQ(BoardNotation::print(logic->book, grid), BoardNotation::normalize(SETTLED, grid));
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

    // Plain pieces only: no special piece, bomb or cover effect on a cell took part.
    for (const GameItemData* cell : logic->book.items) EXPECT_EQ(cell->specialType, SpecialType::None);
    EXPECT_FALSE(logged("bombItemToChange"));
    EXPECT_FALSE(logged("BombItemLogic::BombItem "));
    EXPECT_FALSE(logged("SpecialMatchLogic"));
    EXPECT_FALSE(logged("break record"));
}

}  // namespace
