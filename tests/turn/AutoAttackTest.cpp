/*
 * Runs AutoAttackLogic on small text boards and checks which swap it leaves in the action list of
 * the logic. The table cases repeat under several random seeds, so the choice has to come from the
 * board and not from chance.
 */
#include <gtest/gtest.h>

#include <string>

#include "os/Seam.h"
#include "tests/board/LogicStage.h"
#include "turn/AutoAttackLogic.h"
#include "view/GameBoardView.h"

namespace {

struct AttackCase {
    const char* name;
    const char* board;
    const char* swap;  // the queued swap as column,row,page pairs; "" for none
};

// Reads the last queued swap as text. In the first case (2,0,0)-(3,0,0) swaps columns 2 and 3 of
// row 0, turning 1 1 2 1 into 1 1 1 2.
std::string queuedSwap(GameBoardLogic* logic) {
    const auto& swaps = logic->actions.list(GameBoardActionArray::Swap);
    if (swaps.empty()) return "";
    return std::string(swaps.back()->from) + "-" + std::string(swaps.back()->to);
}

// Two plain matches on the board, one at each end: poison next to either
// one decides which is played.
const AttackCase CASES[] = {
    {"poison_by_the_left_match",
     "1 1 2 1 3 4 5 5 6 5\n"
     "2 pois 4 5 6 2 3 4 2 3\n"
     "3 4 5 6 2 3 4 5 3 4\n",
     "(2,0,0)-(3,0,0)"},
    {"poison_by_the_right_match",
     "1 1 2 1 3 4 5 5 6 5\n"
     "2 3 4 5 6 2 3 4 pois 3\n"
     "3 4 5 6 2 3 4 5 3 4\n",
     "(8,0,0)-(9,0,0)"},
    {"no_move_no_swap",
     "1 2 3 4\n"
     "2 3 4 1\n"
     "3 4 1 2\n",
     ""},
};

class AutoAttack : public ::testing::TestWithParam<AttackCase> {};

TEST_P(AutoAttack, PlaysTheSwapNearestThePoison) {
    for (unsigned seed : {1u, 2u, 3u}) {
        LogicStage stage;
        // Seeded before the load, so draws made while loading start from the seed too.
        sys::Seam::seedAll(seed);
        stage.load(GetParam().board);
        stage.view->setTouchEnabled(true);
        AutoAttackLogic::attack(stage.logic);
        EXPECT_EQ(queuedSwap(stage.logic), GetParam().swap) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoAttack, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<AttackCase>& info) { return info.param.name; });

TEST(AutoAttack, WithoutABoardViewNothingIsPlayed) {
    LogicStage stage;
    // This board has a match to play, so an empty result comes from the missing view.
    stage.load("1 1 2 1\n2 3 4 2\n3 4 2 3\n");
    stage.logic->view = nullptr;
    AutoAttackLogic::attack(stage.logic);
    EXPECT_EQ(queuedSwap(stage.logic), "");
    // Passing null only has to return; there is no result to compare.
    AutoAttackLogic::attack(nullptr);
}

}  // namespace
