/*
 * Asks the controller for a suggestion on small boards and checks which booster it returns and
 * which cell the hint stands on. The fixture puts each row's board, moves, stock and disabled
 * items in place before the test body runs. The test then makes the request, reads the hint back
 * from the interaction of the returned id, and asks once more to see that the answer stays.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/GameBoardEvent.h"
#include "player/UserManager.h"
#include "tests/turn/AimStage.h"

namespace {

using Changes = std::map<IntCoord, std::string>;

// Stands for the advice's best booster, worked out from the stock.
constexpr GamePropsType BEST = -1;
const std::vector<GamePropsType> BAR = {10001, 10002, 10004, 10005, 10006, 10007, 10009, 10010};

const IntCoord ICE{1, 2};
const Changes ICE_ONLY = {{ICE, "4[ice1]"}};
// (0,2)-(0,3) lines up three 1s; the ice is off that swap.
const Changes ONE_SWAP = {{{0, 1}, "1"}, {{0, 3}, "1"}, {{3, 4}, "2[ice1]"}};
// Painted 1, the 2 at (0,1) lines up four.
const Changes PAINTABLE = {{{0, 2}, "1"}, {{0, 3}, "1"}, {{1, 2}, "4[ice1]"}};
// A line no swap reaches, whose row holds the ice.
const Changes HIDDEN_LINE = {{{2, 0}, "3L"}, {{2, 4}, "1[ice1]"}};

// The cells of row 1 and column 2, from which a row-and-column cross takes in the ice at (1,2):
// six in the row and three more in the column.
const std::set<IntCoord> ICE_CROSS = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {0, 2}, {2, 2}, {3, 2}};

struct SearchCase {
    const char* name;
    Changes board;
    // Can decide the result by itself: with ONE_SWAP and the order {10004, 0}, 4 moves give the
    // hammer at (3,4) and 5 moves give the swap at (0,2).
    int moves;
    bool streakTip;  // a streak tip naming the ice
    std::map<int, int> stock;
    std::vector<GamePropsType> disabled;
    std::vector<InteractionSuggestType> types;
    std::vector<GamePropsType> boosters;
    // 0 stands both for the swap and for no hint at all; cells tells the two apart.
    GamePropsType shown;
    std::set<IntCoord> cells;  // where the shown hint may stand; empty when none
};

const SearchCase CASES[] = {
    {"default_order_skips_colour_and_wrap_for_the_cross",
     ICE_ONLY,
     4,
     false,
     {},
     {},
     {4},
     {},
     10005,
     ICE_CROSS},
    {"cleared_cross_is_skipped_for_the_hammer", ICE_ONLY, 4, false, {}, {10005}, {4}, {}, 10004, {ICE}},
    {"type_4_hammer_ahead_of_a_later_swap", ONE_SWAP, 4, false, {}, {}, {4, 0}, {10004, 0}, 10004, {{3, 4}}},
    {"five_moves_leave_the_swap", ONE_SWAP, 5, false, {}, {}, {4, 0}, {10004, 0}, 0, {{0, 2}}},
    {"cleared_swap_hints_nothing", ONE_SWAP, 5, false, {}, {0}, {4, 0}, {10004, 0}, 0, {}},
    {"wrap_and_colour_never_hint", ICE_ONLY, 4, false, {}, {}, {0, 1, 2, 3, 4}, {10006, 10007}, 0, {}},
    {"default_order_reaches_the_powerful_before_the_swap",
     PAINTABLE,
     10,
     false,
     {},
     {},
     {0},
     {},
     10009,
     {{0, 1}}},
    {"advice_special_hint_cross_with_only_item_29",
     HIDDEN_LINE,
     10,
     false,
     {{29, 1}},
     {},
     {1},
     {BEST},
     10005,
     {{2, 0}}},
    {"advice_special_hint_cross_with_only_item_6",
     HIDDEN_LINE,
     10,
     false,
     {{6, 1}},
     {},
     {1},
     {BEST},
     10005,
     {{2, 0}}},
    {"advice_special_hint_hammer_without_stock",
     HIDDEN_LINE,
     10,
     false,
     {},
     {},
     {1},
     {BEST},
     10004,
     {{2, 0}}},
    {"advice_special_hint_hammer_with_item_28",
     HIDDEN_LINE,
     10,
     false,
     {{28, 1}, {29, 1}},
     {},
     {1},
     {BEST},
     10004,
     {{2, 0}}},
    {"advice_goal_hint_cross_with_only_item_29",
     ICE_ONLY,
     10,
     true,
     {{29, 1}},
     {},
     {3},
     {BEST},
     10005,
     {ICE}},
    {"advice_goal_hint_needs_a_streak_tip", ICE_ONLY, 10, false, {{29, 1}}, {}, {3}, {BEST}, 0, {}},
};

class BoosterHintSearch : public AimStage, public ::testing::WithParamInterface<SearchCase> {
protected:
    // The goal and the moves are set after loading, so they replace what the load left. The bar's
    // interactions are set up before a row disables one of them, and the tip comes last, over the
    // finished board.
    void SetUp() override {
        AimStage::SetUp();
        const SearchCase& c = GetParam();
        loadBoard(diagonalBoard(c.board).c_str(), true);
        logic->targets.targets = {GameTarget("4_10", 1)};
        logic->movesLeft = c.moves;
        for (GamePropsType id : BAR) zub::InteractionFlags::forBoosterBar(controller(), id);
        for (GamePropsType id : c.disabled) controller()->getInteraction(id)->suggestEnabled = false;
        for (const auto& entry : c.stock)
            UserManager::getInstance()->setUserPropNumber(entry.first, entry.second);
        if (c.streakTip) tipIce();
    }

    // The tip of a streak that has ended names the goal of its first item.
    static void tipIce() {
        GameBoardEvent tip(GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_ENDED);
        tip.addItem(Tile::Ice);
        tip.addItem(Tile::Animal).color = 1;
        tip.addItem(Tile::Animal).color = 1;
        tip.dispatch();
    }

    // Called from the test body, once SetUp has written the stock that BEST depends on. On
    // HIDDEN_LINE, item 29 alone leads to 10005, while items 28 and 29 together lead to 10004.
    std::vector<GamePropsType> boosters() const {
        std::vector<GamePropsType> ids = GetParam().boosters;
        for (GamePropsType& id : ids)
            if (id == BEST) id = GameBoardLogic::bestPropsTypeForSuggest();
        return ids;
    }
};

TEST_P(BoosterHintSearch, ShowsTheBoosterAndCell) {
    const SearchCase& c = GetParam();
    GamePropsType shown = controller()->showSuggest(c.types, boosters());
    EXPECT_EQ(shown, c.shown);
    // When nothing is suggested this reads the list of interaction 0, so the empty check below
    // covers the swap's own hints.
    const std::vector<BaseInteraction::Property>& hints = controller()->getInteraction(shown)->suggestions;
    if (c.cells.empty()) {
        EXPECT_TRUE(hints.empty());
        return;
    }
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].propsType, c.shown);
    EXPECT_EQ(c.cells.count(hints[0].coords.at(0)), 1u) << std::string(hints[0].coords.at(0));
    // The second request names type 0 and no boosters, so a row that asked for type 4 and got
    // 10004 can repeat that answer only from the hint already up.
    EXPECT_EQ(controller()->showSuggest({0}, {}), c.shown) << "a shown hint answers until it is hidden";
}

INSTANTIATE_TEST_SUITE_P(Cases, BoosterHintSearch, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

}  // namespace
