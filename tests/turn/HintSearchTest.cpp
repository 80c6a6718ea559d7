/*
 * Tests how the controller picks the interaction that gives a hint, and how goal hints find the
 * pieces they are about. The first part registers probes in a controller without a board and reads
 * the order of its questions from a shared log. The second part loads small boards, names goals by
 * dispatched tips or directly in suggestGrouper.kinds, and follows them through the grouped cells
 * to the plain swap's hint. A hint on show blocks new searches, so it has to be hidden before a
 * fresh one is expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/GameBoardEvent.h"
#include "os/Seam.h"
#include "tests/board/LogicStage.h"
#include "turn/InteractionController.h"
#include "turn/NormalSwapInteraction.h"
#include "view/GameBoardView.h"

namespace {

using Kinds = std::vector<TargetLogic::Key>;

// Says which hint types it has hints for and logs what the search asks.
class Probe : public BaseInteraction {
public:
    // The log is held by reference: several probes write to one string, which shows the order
    // across all of them and has to outlive them.
    Probe(std::string& log, std::set<InteractionSuggestType> answers, std::set<InteractionSuggestType> needs)
        : _log(log), _answers(std::move(answers)), _needs(std::move(needs)) {}

    // Logs each question as type:id, such as " 0:10006". Hints already held also count as an
    // answer, so a hint that the controller failed to drop beforehand would show up as a wrong
    // result.
    bool hasSuggest(InteractionSuggestType type) override {
        _log += " " + std::to_string(type) + ":" + std::to_string(selection.propsType);
        return _answers.count(type) != 0 || !suggestions.empty();
    }
    void showSuggest() override { _log += " show" + std::to_string(selection.propsType); }
    void hideSuggest() override { _log += " hide" + std::to_string(selection.propsType); }
    // Writes nothing to the log. For a type listed here the controller has to build the grouper
    // before it asks hasSuggest, and it passes over the probe if that fails.
    bool needSuggestGrouper(InteractionSuggestType type) override { return _needs.count(type) != 0; }

private:
    std::string& _log;
    std::set<InteractionSuggestType> _answers;
    std::set<InteractionSuggestType> _needs;
};

// Describes one probe: whether it is enabled, the types it answers, and the types for which it
// needs a grouper.
struct ProbeSpec {
    GamePropsType id;
    bool enabled;
    std::set<InteractionSuggestType> answers;
    std::set<InteractionSuggestType> needs = {};
    bool staleHint = false;  // holds a hint from an earlier search
};

struct HintCase {
    const char* name;
    std::vector<InteractionSuggestType> types;
    // Left empty, the controller falls back to its default order.
    std::vector<GamePropsType> props;
    std::vector<ProbeSpec> probes;
    // Is 0 both when nothing is found and when the plain swap, whose id is 0, gives the hint. The
    // log tells them apart: only the second ends in " show0".
    GamePropsType shown;
    const char* log;
};

// Repeats the order the controller is expected to use by itself, with the plain swap at the end.
const std::vector<GamePropsType> DEFAULT_ORDER = {10006, 10007, 10005, 10004, 10009, 10002, 0};

// Enables a probe for each default id; those in the given set answer type 0, and the rest are
// asked but have nothing.
std::vector<ProbeSpec> defaultProbes(const std::set<GamePropsType>& answering) {
    std::vector<ProbeSpec> probes;
    for (GamePropsType id : DEFAULT_ORDER)
        probes.push_back({id, true, answering.count(id) ? std::set<int>{0} : std::set<int>{}});
    return probes;
}

// Types form the outer loop and ids the inner one: types 3 and 1 over 10004 and 10005 ask 3:10004,
// 3:10005, 1:10004, 1:10005. In the grouper case there is no board to build from, so 10004 is
// passed over and the log starts with 10005, though 10004 would have answered.
const HintCase HINT_CASES[] = {
    {"default_order_tries_the_plain_swap_last",
     {0},
     {},
     defaultProbes({0}),
     0,
     " 0:10006 0:10007 0:10005 0:10004 0:10009 0:10002 0:0 show0"},
    {"first_answer_in_default_order_wins",
     {0},
     {},
     defaultProbes({10005, 0}),
     10005,
     " 0:10006 0:10007 0:10005 show10005"},
    {"disabled_interaction_is_skipped",
     {0},
     {},
     {{10006, false, {0}}, {10007, true, {0}}},
     10007,
     " 0:10007 show10007"},
    {"given_order_is_kept",
     {0},
     {10009, 10004},
     {{10004, true, {0}}, {10009, true, {0}}},
     10009,
     " 0:10009 show10009"},
    {"unregistered_id_is_skipped", {0}, {10003, 10004}, {{10004, true, {0}}}, 10004, " 0:10004 show10004"},
    {"each_type_runs_over_every_id",
     {3, 1},
     {10004, 10005},
     {{10004, true, {}}, {10005, true, {1}}},
     10005,
     " 3:10004 3:10005 1:10004 1:10005 show10005"},
    {"no_types_no_search", {}, {10004}, {{10004, true, {0}}}, 0, ""},
    {"nothing_found", {0}, {10004}, {{10004, true, {}}}, 0, " 0:10004"},
    {"unbuildable_grouper_skips_the_id",
     {1},
     {10004, 10005},
     {{10004, true, {1}, {1}}, {10005, true, {1}}},
     10005,
     " 1:10005 show10005"},
    {"stale_hints_are_dropped_before_asking", {0}, {10004}, {{10004, true, {}, {}, true}}, 0, " 0:10004"},
};

// A controller without a board: only the probes under test are registered.
class HintSearch : public ::testing::TestWithParam<HintCase> {
protected:
    void SetUp() override {
        for (const ProbeSpec& spec : GetParam().probes) {
            auto probe = std::make_unique<Probe>(log, spec.answers, spec.needs);
            // Gives the probe its id, which the log prints from the selection.
            probe->init(&controller, spec.id);
            probe->suggestEnabled = spec.enabled;
            // Plants a hint the probe would answer with, unless the search clears it before
            // asking.
            if (spec.staleHint) probe->addSuggest(IntCoord{0, 0});
            // Hands the probe over to the controller; the local pointer is empty afterwards, so
            // all set-up comes before this.
            controller.interactions[spec.id] = std::move(probe);
        }
    }

    // Declared ahead of the controller, so it is destroyed after the probes that refer to it.
    std::string log;
    InteractionController controller{nullptr};
};

TEST_P(HintSearch, ShowsTheFirstInteractionWithHints) {
    const HintCase& c = GetParam();
    EXPECT_EQ(controller.showSuggest(c.types, c.props), c.shown);
    EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintSearch, ::testing::ValuesIn(HINT_CASES),
                         [](const ::testing::TestParamInfo<HintCase>& info) { return info.param.name; });

TEST(HintSearchShown, AShownHintAnswersUntilItIsHidden) {
    std::string log;
    InteractionController controller(nullptr);
    for (GamePropsType id : {10004, 10005}) {
        // 10005 answers type 1 only and 10004 type 0 only, so the id returned shows which search
        // it came from.
        auto probe = std::make_unique<Probe>(log, std::set<int>{id == 10005 ? 1 : 0}, std::set<int>{});
        probe->init(&controller, id);
        probe->suggestEnabled = true;
        controller.interactions[id] = std::move(probe);
    }
    ASSERT_EQ(controller.showSuggest({1}, {10004, 10005}), 10005);
    log.clear();
    // A real search would give 10004 here. The old id and the empty log show that no probe was
    // even asked.
    EXPECT_EQ(controller.showSuggest({0}, {10004}), 10005) << "no new search while a hint is shown";
    EXPECT_EQ(log, "");
    controller.hideSuggest();
    EXPECT_EQ(log, " hide10005");
    EXPECT_EQ(controller.showSuggest({0}, {10004}), 10004);
}

// --- goal groupers and the streak tips that name their goals ---

// Colour 3 is the goal: the 3 at r2c0 can be swapped into a line, the 3s at
// r2c2 and r2c3 are only matched by that swap. The 6 at r1c4 is reached by no
// swap. The swap r0c2-r1c2 makes a four-line without any 3.
const char* const GOAL_BOARD =
    "1 1 2 1 5\n"
    "2 4 1 5 6\n"
    "3 5 3 3 2\n";

// Only the first item carries the goal; the others are filler of colour 1 that brings the event up
// to the wanted count, since the handlers ignore tips with other counts.
void streakTip(const std::string& name, size_t count, TileConst kind, AnimalTypeConfig colour) {
    GameBoardEvent event(name);
    for (size_t i = 0; i < count; ++i)
        event.addItem(i == 0 ? kind : Tile::Animal).color = i == 0 ? colour : 1;
    event.dispatch();
}

// Looks the type up with find, so that reading a missing type does not add an empty entry to the
// map.
Kinds kindsOf(InteractionController& controller, InteractionSuggestType type) {
    auto found = controller.suggestGrouper.kinds.find(type);
    return found == controller.suggestGrouper.kinds.end() ? Kinds{} : found->second;
}

// Flattens the grouper's entries and their groups into one list of cells, in the order they are
// stored.
std::vector<IntCoord> grouped(InteractionController& controller, InteractionSuggestType type) {
    std::vector<IntCoord> cells;
    for (const auto& entry : controller.getSuggestGrouper(type).entries)
        for (const TargetLogic::Group& group : entry.second.groups)
            for (const GameItemData* item : group) cells.push_back(item->coord);
    return cells;
}

struct TipCase {
    const char* name;
    std::vector<std::pair<const std::string*, size_t>> tips;  // each names kind 1 of colour 2, then 4, ...
    // The kinds expected under type 2, the matchable goals; the next field holds those under type
    // 3, the untouched ones.
    Kinds two;
    Kinds three;
};

// In the third case the first tip puts {1, 2} under type 3. The second then puts {1, 4} under type
// 2 and empties type 3, so the goal moves rather than being named twice.
const TipCase TIP_CASES[] = {
    {"ended_with_three_items_names_the_untouched_goal",
     {{&GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_ENDED, 3}},
     {},
     {{1, 2}}},
    {"ended_with_two_items_is_ignored", {{&GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_ENDED, 2}}, {}, {}},
    {"began_moves_the_goal_to_the_matchable_hints",
     {{&GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_ENDED, 3},
      {&GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_BEGAN, 3}},
     {{1, 4}},
     {}},
    {"began_with_four_items_is_ignored",
     {{&GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_ENDED, 3},
      {&GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_BEGAN, 4}},
     {},
     {{1, 2}}},
};

class StreakTips : public ::testing::TestWithParam<TipCase> {};

TEST_P(StreakTips, SetTheSuggestionKinds) {
    LogicStage stage;
    stage.load(GOAL_BOARD);
    InteractionController& controller = *stage.view->getInteractionController();
    AnimalTypeConfig colour = 2;
    for (const auto& tip : GetParam().tips) {
        streakTip(*tip.first, tip.second, Tile::Animal, colour);
        // Gives each tip its own colour, so the result shows which tip set it.
        colour += 2;
    }
    EXPECT_EQ(kindsOf(controller, 2), GetParam().two);
    EXPECT_EQ(kindsOf(controller, 3), GetParam().three);
}

INSTANTIATE_TEST_SUITE_P(Cases, StreakTips, ::testing::ValuesIn(TIP_CASES),
                         [](const ::testing::TestParamInfo<TipCase>& info) { return info.param.name; });

TEST(StreakTipsLifetime, TipsAfterTheControllerIsGoneReachNothing) {
    LogicStage stage;
    std::shared_ptr<InteractionController> controller = InteractionController::create(nullptr);
    // Destroys the controller before the tips go out; the test passes if both dispatches return
    // normally.
    controller.reset();
    streakTip(GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_BEGAN, 3, Tile::Animal, 2);
    streakTip(GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_ENDED, 3, Tile::Animal, 2);
    SUCCEED() << "a dangling handler would touch the freed controller";
}

struct GrouperCase {
    const char* name;
    InteractionSuggestType type;
    Kinds kinds;
    bool made;
    std::vector<IntCoord> cells;
};

// For colour 3, type 2 groups only (2,0), the piece that moves, and not the 3s it joins. Type 3
// fails for colour 3 because that swap reaches it, but takes the 6 at (1,4), which no swap
// reaches.
const GrouperCase GROUPER_CASES[] = {
    {"matchable_goal_that_can_move_into_a_line", 2, {{1, 3}}, true, {IntCoord{2, 0}}},
    {"matchable_without_a_movable_goal", 2, {{1, 6}}, false, {}},
    {"matchable_without_a_named_goal", 2, {}, false, {}},
    {"untouched_goal_that_no_swap_reaches", 3, {{1, 6}}, true, {IntCoord{1, 4}}},
    {"untouched_fails_once_a_swap_reaches_a_goal", 3, {{1, 3}}, false, {}},
    {"untouched_without_a_named_goal", 3, {}, false, {}},
};

class GoalGrouper : public ::testing::TestWithParam<GrouperCase> {};

TEST_P(GoalGrouper, GroupsTheNamedGoalItems) {
    const GrouperCase& c = GetParam();
    LogicStage stage;
    stage.load(GOAL_BOARD);
    InteractionController& controller = *stage.view->getInteractionController();
    // Set directly instead of by a tip, so that any type can be paired with any goal.
    controller.suggestGrouper.kinds[c.type] = c.kinds;
    EXPECT_EQ(controller.makeSuggestGrouper(c.type), c.made);
    EXPECT_EQ(grouped(controller, c.type), c.cells);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoalGrouper, ::testing::ValuesIn(GROUPER_CASES),
                         [](const ::testing::TestParamInfo<GrouperCase>& info) { return info.param.name; });

class GoalHint : public ::testing::Test {
protected:
    void SetUp() override {
        stage.load(GOAL_BOARD);
        controller = stage.view->getInteractionController();
        // Clears any hint left over from loading, which would otherwise answer the first search.
        controller->hideSuggest();
    }
    // Gives the plain swap's first hint, or null without one. The pointer leads into the
    // suggestions, so fetch it again after each search.
    const BaseInteraction::Property* hint() const {
        const BaseInteraction* swap = controller->getInteraction(0);
        return swap->suggestions.empty() ? nullptr : &swap->suggestions.front();
    }

    LogicStage stage;
    InteractionController* controller = nullptr;
};

TEST_F(GoalHint, MovesTheGoalEvenWhenABetterSwapExists) {
    // Several seeds are tried so that the result does not rest on one lucky random pick. The swap
    // of (0,2) and (1,2) would line up four 1s, yet the named goal has to win each time.
    for (unsigned seed : {1u, 2u, 3u}) {
        controller->hideSuggest();
        sys::Seam::seedAll(seed);
        streakTip(GameBoardEvent::EVENT_PROPS_TIP_FOR_STREAK_BEGAN, 3, Tile::Animal, 3);
        EXPECT_EQ(controller->showSuggest({2}, {0}), 0);
        // The 0 returned above would also mean that nothing was found, so the hint itself has to
        // be checked.
        ASSERT_NE(hint(), nullptr) << "seed " << seed;
        // The goal piece comes first, then the cell it moves to; the two 3s that stay in place are
        // the extra cells.
        EXPECT_EQ(hint()->coords, (std::vector<IntCoord>{IntCoord{2, 0}, IntCoord{2, 1}})) << "seed " << seed;
        EXPECT_EQ(hint()->extraCoords, (std::vector<IntCoord>{IntCoord{2, 2}, IntCoord{2, 3}}));
    }
}

TEST_F(GoalHint, EachSearchRebuildsTheGrouper) {
    controller->suggestGrouper.kinds[2] = {{1, 3}};
    ASSERT_TRUE(controller->makeSuggestGrouper(2));
    // No 6 can move into a line, so building afresh would fail. The call below still succeeds,
    // because the grouper filled for colour 3 is reused.
    controller->suggestGrouper.kinds[2] = {{1, 6}};
    EXPECT_TRUE(controller->makeSuggestGrouper(2)) << "a filled grouper is kept within a search";
    EXPECT_EQ(grouped(*controller, 2), (std::vector<IntCoord>{IntCoord{2, 0}}));
    // Starts a new search, which drops the filled grouper and builds it again from the changed
    // kinds.
    controller->showSuggest({2}, {0});
    EXPECT_EQ(hint(), nullptr) << "the new search sees that no 6 can move into a line";
    EXPECT_TRUE(grouped(*controller, 2).empty());
}

TEST(PlainHint, NamesTheOnlySwapAndTheCellsItClears) {
    LogicStage stage;
    // Swapping (0,0) and (0,1) turns the top row into 2 1 1 1.
    stage.load("1 2 1 1\n3 4 5 6\n4 5 6 3\n");
    InteractionController* controller = stage.view->getInteractionController();
    controller->hideSuggest();
    EXPECT_EQ(controller->showSuggest({0}, {}), 0);
    const std::vector<BaseInteraction::Property>& hints = controller->getInteraction(0)->suggestions;
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints.front().coords, (std::vector<IntCoord>{IntCoord{0, 0}, IntCoord{0, 1}}));
    EXPECT_EQ(hints.front().extraCoords, (std::vector<IntCoord>{IntCoord{0, 2}, IntCoord{0, 3}}));
    // Lists the two resting cells first and the moved piece last, at the cell it holds before the
    // swap.
    EXPECT_EQ(stage.logic->adviseCells,
              (std::vector<IntCoord>{IntCoord{0, 2}, IntCoord{0, 3}, IntCoord{0, 0}}));
}

// Without a tip no goal is named, so the goal types must not fall back to an ordinary swap, even
// though this board has some.
TEST_F(GoalHint, GoalTypesFindNothingWithoutTheirTips) {
    for (InteractionSuggestType type : {1, 2, 3, 4}) {
        EXPECT_EQ(controller->showSuggest({type}, {0}), 0);
        EXPECT_EQ(hint(), nullptr) << "type " << type;
    }
}

}  // namespace
