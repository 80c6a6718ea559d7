/*
 * Replays short touch scripts against the aim of booster 10002 and compares what the view shows
 * and what was queued once the script has ended. Each entry of CASES pairs a script with its
 * expected end state; the fixture turns the steps into touch calls on the view, and one test body
 * checks them all. Nothing is checked between steps, so the expected counts cover the whole
 * script.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/GameItemActionType.h"
#include "tests/turn/AimStage.h"

namespace {

using Cells = std::vector<IntCoord>;

// (0,2)-(0,3) is a move; the piece at (1,1) is locked.
const char* const BOARD = R"(
    1 1       2 1 3
    2 2[lock] 3 2 1
    3 2       1 3 2
    1 3       2 1 3
)";

// Outside the board both ways: rows run from 0 to 3 and columns start at 0.
const IntCoord OFF{5, -1};
// Has to stay on the [lock] cell of BOARD, or the refusal cases become ordinary touches.
const IntCoord LOCKED{1, 1};
// Fills the label cell of cases that expect no label; the test does not compare it then.
const IntCoord NONE = IntCoord::NPOS;

enum class Kind { Begin, Move, End };
struct Step {
    Kind kind;
    IntCoord at;
};
Step begin(const IntCoord& c) {
    return {Kind::Begin, c};
}
Step move(const IntCoord& c) {
    return {Kind::Move, c};
}
Step end(const IntCoord& c) {
    return {Kind::End, c};
}

// Open means the booster's interaction is still current. The other two hand control back to the
// plain swap and differ in whether the id lands in used, with a record, or in cancelled.
enum class Aim { Open, Applied, Cancelled };

struct ForceCase {
    const char* name;
    std::vector<Step> steps;
    // Compared only for an open aim, so the applied and cancelled cases leave it empty.
    Cells chosen;
    // The highlighted neighbours on show; none when nothing is shown.
    bool shown;
    // Compared in order: up, down, left, right of the chosen piece. For (1,2) that gives (0,2),
    // (2,2) and (1,3), as the left one is locked.
    Cells highlighted;
    // Counts how often a highlight was put up, and hiding does not lower it: the cancelled case
    // expects 1 with nothing shown.
    int shows;
    IntCoord label;
    int labels;
    Aim aim;
};

const ForceCase CASES[] = {
    {"first_piece_highlights_its_neighbours",
     {begin({2, 2})},
     {{2, 2}},
     true,
     {{1, 2}, {3, 2}, {2, 1}, {2, 3}},
     1,
     NONE,
     0,
     Aim::Open},
    {"edge_piece_highlights_the_neighbours_there",
     {begin({0, 0})},
     {{0, 0}},
     true,
     {{1, 0}, {0, 1}},
     1,
     NONE,
     0,
     Aim::Open},
    {"locked_neighbour_is_not_highlighted",
     {begin({1, 2})},
     {{1, 2}},
     true,
     {{0, 2}, {2, 2}, {1, 3}},
     1,
     NONE,
     0,
     Aim::Open},
    {"touch_end_keeps_the_first_piece",
     {begin({2, 2}), end({2, 2})},
     {{2, 2}},
     true,
     {{1, 2}, {3, 2}, {2, 1}, {2, 3}},
     1,
     NONE,
     0,
     Aim::Open},
    {"diagonal_shows_the_label_at_the_first_piece",
     {begin({2, 2}), move({3, 3})},
     {{2, 2}},
     true,
     {{1, 2}, {3, 2}, {2, 1}, {2, 3}},
     1,
     {2, 2},
     1,
     Aim::Open},
    {"each_move_onto_a_refused_cell_shows_it_again",
     {begin({2, 2}), move({3, 3}), move({1, 3})},
     {{2, 2}},
     true,
     {{1, 2}, {3, 2}, {2, 1}, {2, 3}},
     1,
     {2, 2},
     2,
     Aim::Open},
    {"locked_neighbour_shows_the_label_there",
     {begin({1, 2}), move(LOCKED)},
     {{1, 2}},
     true,
     {{0, 2}, {2, 2}, {1, 3}},
     1,
     LOCKED,
     1,
     Aim::Open},
    {"locked_cell_further_away_shows_nothing",
     {begin({2, 3}), move(LOCKED)},
     {{2, 3}},
     true,
     {{1, 3}, {3, 3}, {2, 2}, {2, 4}},
     1,
     NONE,
     0,
     Aim::Open},
    {"back_onto_the_first_piece_does_nothing",
     {begin({2, 2}), move({3, 3}), move({2, 2})},
     {{2, 2}},
     true,
     {{1, 2}, {3, 2}, {2, 1}, {2, 3}},
     1,
     {2, 2},
     1,
     Aim::Open},
    {"dragging_within_the_first_piece_does_nothing",
     {begin({2, 2}), move({2, 2})},
     {{2, 2}},
     true,
     {{1, 2}, {3, 2}, {2, 1}, {2, 3}},
     1,
     NONE,
     0,
     Aim::Open},
    {"same_piece_again_is_not_redrawn",
     {begin({2, 2}), end({2, 2}), begin({2, 2})},
     {{2, 2}},
     true,
     {{1, 2}, {3, 2}, {2, 1}, {2, 3}},
     1,
     NONE,
     0,
     Aim::Open},
    {"new_piece_replaces_the_choice",
     {begin({2, 2}), end({2, 2}), begin({0, 0})},
     {{0, 0}},
     true,
     {{1, 0}, {0, 1}},
     2,
     NONE,
     0,
     Aim::Open},
    {"locked_piece_empties_the_choice_and_keeps_the_old_highlight",
     {begin({2, 2}), end({2, 2}), begin(LOCKED)},
     {},
     true,
     {{1, 2}, {3, 2}, {2, 1}, {2, 3}},
     1,
     LOCKED,
     1,
     Aim::Open},
    {"no_drag_without_a_chosen_piece", {begin(LOCKED), move({1, 2})}, {}, false, {}, 0, LOCKED, 1, Aim::Open},
    {"off_the_board_cancels",
     {begin({2, 2}), end({2, 2}), begin(OFF)},
     {},
     false,
     {},
     1,
     NONE,
     0,
     Aim::Cancelled},
    {"neighbour_completes_the_aim", {begin({2, 2}), move({2, 3})}, {}, false, {}, 1, NONE, 0, Aim::Applied},
};

class ForceSwapStates : public AimStage, public ::testing::WithParamInterface<ForceCase> {
protected:
    void SetUp() override {
        AimStage::SetUp();
        loadBoard(BOARD);
    }

    // The view takes points, not cells, so the cell is converted first, even for OFF, which lies
    // outside the board.
    void play(const Step& step) {
        eng::Vec2 point = world(step.at);
        if (step.kind == Kind::Begin) view->handleTouchBegin(point);
        if (step.kind == Kind::Move) view->handleTouchMove(point);
        if (step.kind == Kind::End) view->handleTouchEnd(point);
    }
};

TEST_P(ForceSwapStates, FollowTheTouches) {
    const ForceCase& c = GetParam();
    BaseInteraction* interaction = aim(10002);
    for (const Step& step : c.steps) play(step);

    if (c.aim == Aim::Open) {
        EXPECT_EQ(current(), interaction);
        EXPECT_EQ(interaction->selection.coords, c.chosen);
    }
    const BaseInteraction::Property* shown = view->getPropsSelect();
    ASSERT_EQ(shown != nullptr, c.shown);
    if (shown) {
        EXPECT_EQ(shown->extraCoords, c.highlighted);
    }
    EXPECT_EQ(view->getPropsSelectShows(), c.shows);
    EXPECT_EQ(view->getCellLabel().shown, c.labels);
    if (c.labels > 0) {
        EXPECT_EQ(view->getCellLabel().cell, c.label);
    }

    const GameBoardActionArray::List& boosters = list(GameBoardActionArray::Booster);
    EXPECT_EQ(boosters.size(), c.aim == Aim::Applied ? 1u : 0u);
    EXPECT_EQ(used, c.aim == Aim::Applied ? std::vector<GamePropsType>{10002} : std::vector<GamePropsType>{});
    EXPECT_EQ(cancelled,
              c.aim == Aim::Cancelled ? std::vector<GamePropsType>{10002} : std::vector<GamePropsType>{});
    if (c.aim != Aim::Open) {
        EXPECT_EQ(current(), swap());
    }
    // These cells belong to the one case that applies, which drags from (2,2) to (2,3); another
    // applied case would need its own expected cells.
    if (c.aim == Aim::Applied) {
        EXPECT_EQ(boosters.front()->type, GameItemActionType::PropSwap);
        EXPECT_EQ(boosters.front()->from, (IntCoord{2, 2}));
        EXPECT_EQ(boosters.front()->to, (IntCoord{2, 3}));
    }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ForceSwapStates, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<ForceCase>& info) { return info.param.name; });

}  // namespace
