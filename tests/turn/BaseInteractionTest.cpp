/*
 * Checks how BaseInteraction limits its aim and its hints, collects hints from a grouper, times
 * their showing and ends through the InteractionController. Most tests run over tables whose rows
 * give the starting state and the expected outcome. Small subclasses replace virtual methods,
 * either to refuse cells or to log which ones are called. Where the outcome is random, the tests
 * check sizes and membership instead of exact cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "os/Seam.h"
#include "tests/board/LogicStage.h"
#include "turn/BaseInteraction.h"
#include "turn/InteractionController.h"
#include "view/GameBoardView.h"

namespace {

// Cells run from column 0 along one row, so the row number alone tells where a cell came from. A
// count of 0 gives an empty list.
std::vector<IntCoord> cells(int count, int row) {
    std::vector<IntCoord> out;
    for (int column = 0; column < count; ++column) out.push_back(IntCoord{row, column});
    return out;
}

// Both lists are taken by value because std::includes needs them sorted and the caller's order
// must survive. The adjacent_find test rejects a cell that was picked twice.
bool isSubsetOf(std::vector<IntCoord> part, std::vector<IntCoord> whole) {
    std::sort(part.begin(), part.end());
    std::sort(whole.begin(), whole.end());
    return std::adjacent_find(part.begin(), part.end()) == part.end() &&
           std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

// One row for randomEffect: the aim and hints it starts with, the count passed in, and what must
// remain. The aim sits on row 9, away from the rows of the hints.
struct EffectCase {
    const char* name;
    int selected;            // cells already aimed at, on row 9
    std::vector<int> hints;  // cells of each hint, hint i on row i
    int count;
    bool result;
    size_t kept;  // cells left in the aim
    size_t hintsLeft;
};

// With no aim, a hint becomes the aim and the hint list is emptied: three hints of 2 cells with
// count 5 leave 2 cells aimed and 0 hints. An existing aim of 3 cells with count 3 stays as it is,
// and so does its hint. A count of 0 or -1 empties the aim, yet the call still answers true; false
// is for having no cell to aim at from the start.
const EffectCase EFFECT_CASES[] = {
    {"no_aim_no_hints", 0, {}, 3, false, 0, 0},
    {"no_aim_takes_a_hint", 0, {2, 2, 2}, 5, true, 2, 0},
    {"no_aim_takes_a_hint_and_cuts_it", 0, {4, 4}, 1, true, 1, 0},
    {"empty_hint_leaves_no_aim", 0, {0}, 3, false, 0, 0},
    {"aim_within_the_count_is_kept", 3, {2}, 3, true, 3, 1},
    {"aim_is_cut_to_the_count", 4, {}, 2, true, 2, 0},
    {"count_zero_keeps_no_cell", 3, {}, 0, true, 0, 0},
    {"negative_count_keeps_no_cell", 3, {}, -1, true, 0, 0},
};

class RandomEffect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(RandomEffect, LimitsTheAim) {
    const EffectCase& c = GetParam();
    // The expectations must hold whichever hint or cells the seed picks.
    for (unsigned seed : {1u, 2u, 3u}) {
        sys::Seam::seedAll(seed);
        BaseInteraction interaction;
        interaction.selection.coords = cells(c.selected, 9);
        for (size_t i = 0; i < c.hints.size(); ++i) {
            interaction.suggestions.emplace_back();
            interaction.suggestions.back().coords = cells(c.hints[i], static_cast<int>(i));
            // Each hint gets an extra cell on a row of its own, 20 for hint 0 and 21 for hint 1,
            // so the extras show which hint was taken.
            interaction.suggestions.back().extraCoords = cells(1, 20 + static_cast<int>(i));
        }
        // Copied before the call, since randomEffect can empty the list.
        const std::vector<BaseInteraction::Property> hints = interaction.suggestions;
        EXPECT_EQ(interaction.randomEffect(c.count), c.result) << "seed " << seed;
        const std::vector<IntCoord>& aim = interaction.selection.coords;
        EXPECT_EQ(aim.size(), c.kept) << "seed " << seed;
        EXPECT_EQ(interaction.suggestions.size(), c.hintsLeft) << "seed " << seed;
        // An aim that was there before must keep only its own cells; the comparison with the hints
        // below does not apply to it.
        if (c.selected > 0) {
            EXPECT_TRUE(isSubsetOf(aim, cells(c.selected, 9))) << "seed " << seed;
            continue;
        }
        if (aim.empty()) continue;
        // The aim comes from one hint, extra cells included.
        auto from = std::find_if(hints.begin(), hints.end(), [&aim](const BaseInteraction::Property& h) {
            // Reading the front cell is valid because the one case with an empty hint ends with an
            // empty aim and never gets here.
            return h.coords.front().row == aim.front().row;
        });
        ASSERT_NE(from, hints.end());
        EXPECT_TRUE(isSubsetOf(aim, from->coords));
        // Cutting the aim to the count does not cut the extra cells.
        EXPECT_EQ(interaction.selection.extraCoords, from->extraCoords);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomEffect, ::testing::ValuesIn(EFFECT_CASES),
                         [](const ::testing::TestParamInfo<EffectCase>& info) { return info.param.name; });

struct SuggestCase {
    const char* name;
    int hints;
    int count;
    bool result;
    size_t kept;
};

// The result tells whether there were hints at all, not whether some are left: 3 hints with count
// 0 answer true and keep none.
const SuggestCase SUGGEST_CASES[] = {
    {"no_hints", 0, 2, false, 0},
    {"fewer_hints_than_the_count", 2, 5, true, 2},
    {"as_many_hints_as_the_count", 3, 3, true, 3},
    {"more_hints_than_the_count", 5, 2, true, 2},
    {"count_zero", 3, 0, true, 0},
};

class RandomSuggest : public ::testing::TestWithParam<SuggestCase> {};

TEST_P(RandomSuggest, KeepsAtMostTheCount) {
    const SuggestCase& c = GetParam();
    BaseInteraction interaction;
    // Each cell becomes a hint of its own, so the front cells read back below identify the hints.
    for (const IntCoord& at : cells(c.hints, 0)) interaction.addSuggest(at);
    EXPECT_EQ(interaction.randomSuggest(c.count), c.result);
    ASSERT_EQ(interaction.suggestions.size(), c.kept);
    std::vector<IntCoord> kept;
    for (const BaseInteraction::Property& hint : interaction.suggestions) kept.push_back(hint.coords.front());
    // When the count covers all hints the order must be unchanged. Otherwise the choice is random,
    // and only membership without repeats is checked.
    if (c.count >= c.hints)
        EXPECT_EQ(kept, cells(c.hints, 0)) << "order untouched when nothing is cut";
    else
        EXPECT_TRUE(isSubsetOf(kept, cells(c.hints, 0)));
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomSuggest, ::testing::ValuesIn(SUGGEST_CASES),
                         [](const ::testing::TestParamInfo<SuggestCase>& info) { return info.param.name; });

// Refuses the cells of column 1.
class ColumnOneRefused : public BaseInteraction {
public:
    bool isUseEnabled(const std::vector<IntCoord>& at) override {
        return at.size() == 1 && at[0].column != 1;
    }
};

TEST(SuggestFromGrouper, HintsEveryGroupedItemThatCanBeUsed) {
    LogicStage stage;
    stage.load("1 2 3\n2 3 1\n");
    InteractionController* controller = stage.view->getInteractionController();
    TargetLogic::Grouper& grouper = controller->getSuggestGrouper(4);
    // Four single-cell groups go in: (0,1), (1,0), (0,2) and (1,1), as row and column. Those in
    // column 1 are refused, which leaves (1,0) and (0,2) in the order of the entries.
    grouper.entries[{1, 2}].groups = {{stage.cell(0, 1)}, {stage.cell(1, 0)}};
    grouper.entries[{1, 3}].groups = {{stage.cell(0, 2)}, {stage.cell(1, 1)}};
    ColumnOneRefused interaction;
    interaction.init(controller, 10004);
    // The hints must carry the id given to init and this subtype, so both are set before they are
    // collected.
    interaction.selection.subType = 10031;
    interaction.addSuggestFromSuggestGrouper(4);
    std::vector<IntCoord> hinted;
    for (const BaseInteraction::Property& hint : interaction.suggestions) {
        ASSERT_EQ(hint.coords.size(), 1u);
        EXPECT_EQ(hint.propsType, 10004);
        EXPECT_EQ(hint.subType, 10031);
        hinted.push_back(hint.coords.front());
    }
    EXPECT_EQ(hinted, (std::vector<IntCoord>{IntCoord{1, 0}, IntCoord{0, 2}}));
    interaction.suggestions.clear();
    // Grouper 2 was given no entries by this test.
    interaction.addSuggestFromSuggestGrouper(2);
    EXPECT_TRUE(interaction.suggestions.empty()) << "an empty grouper gives no hint";
}

TEST(SuggestFromGrouper, WithoutAControllerNothingIsHinted) {
    BaseInteraction interaction;
    interaction.addSuggestFromSuggestGrouper(4);
    EXPECT_TRUE(interaction.suggestions.empty());
}

// Counts the showings of its hints and logs what the controller makes of an aim.
class Recorder : public BaseInteraction {
public:
    void showSuggest() override { ++shown; }
    void updateEffect() override { log += " effect"; }
    // The number of cells goes into the log, so a use of the two aimed cells reads " use2".
    void onUse(const std::vector<IntCoord>& at) override { log += " use" + std::to_string(at.size()); }

    int shown = 0;
    std::string log;
};

// One row of timer settings, with the showings and the repeat value expected after ten updates.
struct TimerCase {
    const char* name;
    bool enabled;
    bool hints;
    int repeat;
    float countdown;
    int shown;  // after ten frames of 0.25 s with an interval of 1 s
    int repeatLeft;
};

// Frames of 0.25 s make an interval of 1 s last four frames, so the unlimited case shows in frames
// 1, 5 and 9. A positive repeat counts frames, not showings: 6 allows frames 1 and 5 and then
// reaches 0, while 3 runs out before a countdown of 1 s does. Without hints the repeat is not used
// up and stays 2.
const TimerCase TIMER_CASES[] = {
    {"unlimited_shows_at_once_then_every_interval", true, true, -1, 0.0f, 3, -1},
    {"limited_stops_after_its_frames_even_unshown", true, true, 3, 1.0f, 0, 0},
    {"limited_shows_while_it_runs", true, true, 6, 0.0f, 2, 0},
    {"disabled_never_shows", false, true, -1, 0.0f, 0, -1},
    {"no_hints_never_shows", true, false, 2, 0.0f, 0, 2},
    {"repeat_zero_never_shows", true, true, 0, 0.0f, 0, 0},
};

class HintTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(HintTimer, ShowsTheHintsOnItsInterval) {
    const TimerCase& c = GetParam();
    Recorder interaction;
    interaction.suggestEnabled = c.enabled;
    interaction.suggestRepeat = c.repeat;
    interaction.suggestInterval = 1.0f;
    interaction.suggestCountdown = c.countdown;
    if (c.hints) interaction.addSuggest(IntCoord{0, 0});
    // A step of 0.25 is exact in binary, so the countdown gathers no rounding error.
    for (int frame = 0; frame < 10; ++frame) interaction.update(0.25f);
    EXPECT_EQ(interaction.shown, c.shown);
    EXPECT_EQ(interaction.suggestRepeat, c.repeatLeft);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintTimer, ::testing::ValuesIn(TIMER_CASES),
                         [](const ::testing::TestParamInfo<TimerCase>& info) { return info.param.name; });

struct EndCase {
    const char* name;
    bool completed;  // else cancelled
    bool byTouch;
    bool finishOnComplete;
    const char* log;
    bool ended;       // the plain swap is current again
    int cancelNotes;  // calls of the cancel callback
};

// A completion by touch keeps the aim open and only updates the effect unless finishOnComplete is
// set; any other completion uses the two cells and ends. A cancel by touch needs the same flag to
// have an effect, and it is the only ending here that calls the cancel callback.
const EndCase END_CASES[] = {
    {"touch_completion_only_redraws", true, true, false, " effect", false, 0},
    {"touch_completion_finishes_when_asked", true, true, true, " use2", true, 0},
    {"other_completion_always_finishes", true, false, false, " use2", true, 0},
    {"touch_cancel_is_ignored", false, true, false, "", false, 0},
    {"touch_cancel_ends_and_tells", false, true, true, "", true, 1},
    {"other_cancel_ends_silently", false, false, false, "", true, 0},
};

class AimEnd : public ::testing::TestWithParam<EndCase> {
protected:
    // The controller's event listeners wait in the pool that no frame drains here.
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
};

TEST_P(AimEnd, EndsTheAimThroughTheController) {
    const EndCase& c = GetParam();
    constexpr GamePropsType AIMED = 10003;
    // No board view is needed, as the test calls the interaction directly.
    std::shared_ptr<InteractionController> controller = InteractionController::create(nullptr);
    int cancelNotes = 0;
    controller->cancelledCallback = [&cancelNotes](GamePropsType id) {
        // A call with a wrong id adds 100, so it cannot pass for the expected 0 or 1.
        cancelNotes += id == AIMED ? 1 : 100;
    };
    auto owned = std::make_unique<Recorder>();
    // The raw pointer is taken before the map receives ownership, because owned is null after the
    // move.
    Recorder* aim = owned.get();
    aim->init(controller.get(), AIMED);
    aim->finishOnComplete = c.finishOnComplete;
    aim->selection.coords = cells(2, 0);
    // Registered under its id before setInteraction is asked to make that id current.
    controller->interactions[AIMED] = std::move(owned);
    controller->setInteraction(AIMED);
    if (c.completed)
        aim->onCompleted(c.byTouch);
    else
        aim->onCancelled(c.byTouch);
    EXPECT_EQ(aim->log, c.log);
    // Interaction 0 is the plain swap, which has to be current again once the aim has ended.
    EXPECT_EQ(controller->getCurrentInteraction() == controller->getInteraction(0), c.ended);
    EXPECT_EQ(cancelNotes, c.cancelNotes);
}

// The case names become part of the test names, where gtest accepts only letters, digits and
// underscores, without duplicates.
INSTANTIATE_TEST_SUITE_P(Cases, AimEnd, ::testing::ValuesIn(END_CASES),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

}  // namespace
