/*
 * Uses boosters through the controller's useProps and looks at what the call leaves behind:
 * records on the action lists, the state the machine is in, the propInUse flag and the use
 * counters. Accepted uses are rows of DISPATCH and of the piece boosters; refused uses are rows of
 * REFUSALS, after which board, lists, log and counters must be as they were. Those tables run no
 * frames after the call, so records are seen as queued, before they are shown or applied. The undo
 * is tested with and without a form, because the form's reshuffle effect decides when its record
 * is queued.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/GameItemActionType.h"
#include "engine/base/Log.h"
#include "online/DcUtil.h"
#include "resolve/MatchItemLogic.h"
#include "tests/support/RecordingForm.h"
#include "tests/turn/BoosterStage.h"
#include "turn/BoosterAim.h"
#include "turn/FallingMatchState.h"
#include "turn/UsePropState.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;
using Cells = std::vector<IntCoord>;

// No line; (0,2)-(0,3) is a move. Line (1,1), wrap (2,2), butterfly (3,3),
// ingredient (4,1), locked piece (4,3), bird (4,4), no cell at (3,5).
const char* const BOARD = R"(
    1 1   2  1            3  2
    2 3L  3  2            1  3
    3 2   1W 3            2  1
    1 3   2  bfly/1       3  #
    2 ing 3  1[lock]      0B 3
)";

// Named cells of BOARD, given as row and column from 0.
const IntCoord PLAIN{0, 0};
const IntCoord RIGHT_OF_PLAIN{0, 1};
const IntCoord LINE{1, 1};
const IntCoord WRAP{2, 2};
const IntCoord BUTTERFLY{3, 3};
const IntCoord INGREDIENT{4, 1};
const IntCoord LOCKED{4, 3};
const IntCoord BIRD{4, 4};
// Lies inside the grid of five rows and six columns but is marked #, so the position exists while
// the cell is not in use. OFF_BOARD is outside the grid altogether; the two are refused in
// separate rows.
const IntCoord NO_CELL{3, 5};
const IntCoord OFF_BOARD{7, 7};
// A cell the booster picks itself.
const IntCoord PICKED{-2, -2};

// Where the machine must be after the call: Booster stands for usePropState, Falling for
// fallingMatchState.
enum class Next { Booster, Falling };

// Adding the counters up shows in one number that no other counter rose along with the expected
// one. levelInfo is static, so the exact sums in the tests rely on its counters being zero when a
// test starts.
int countersSum() {
    const LevelInfo& i = DcUtil::levelInfo;
    return i.props1 + i.props2 + i.props3 + i.props4 + i.props5 + i.standby_props1 + i.standby_props2 +
           i.standby_props3;
}

class BoosterDispatchTest : public BoosterStage {
protected:
    // Loads the shared board with a form. Tests that need another board or no form derive from
    // BoosterStage directly and call load() themselves.
    void SetUp() override {
        BoosterStage::SetUp();
        load(BOARD);
    }

    size_t records() const { return logic->actions.size(); }
};

// One accepted use. The id and cells go in, the fields from list to kind describe the single
// record that must come out, and the last two describe the turn afterwards.
struct DispatchCase {
    const char* name;
    GamePropsType id;
    Cells cells;
    int list;
    T type;
    int frames;
    // True in the rows that carry a real frame count; the NO_TIMEOUT rows are not timed and wait
    // to be marked done.
    bool timed;
    // PICKED means that the booster chooses the target, so the test checks that the cell is a
    // valid one instead of comparing it. NONE means that the record has no cell.
    IntCoord from;
    IntCoord to;
    // Depends on the type: the random boosters carry their own id, the aimed cross hammer carries
    // its size.
    int value;
    TileConst kind;
    Next next;
    // False for the combination rows: they queue a record but neither set propInUse nor raise a
    // counter.
    bool used;
};

constexpr int NO_TIMEOUT = Record::NO_TIMEOUT;
const IntCoord NONE = IntCoord::NPOS;
constexpr int B = GameBoardActionArray::Booster;
constexpr int M = GameBoardActionArray::Main;

// Ranges of ids are tested at both ends. An aimed cross hammer's size is its id less 10089, so
// 10090 gives 1 and 10098 gives 9. For combinations 20001 to 20010 the kind is the id less 19936,
// giving 65 and 74; the ids from 20011 on each have a kind of their own.
const DispatchCase DISPATCH[] = {
    {"forced_swap", 10002, {PLAIN, RIGHT_OF_PLAIN}, B, T::PropSwap, NO_TIMEOUT, false, PLAIN, RIGHT_OF_PLAIN, 0, 0,
     Next::Booster, true},
    {"hammer", 10004, {PLAIN}, B, T::PropsHammer, NO_TIMEOUT, false, PLAIN, NONE, 0, 0, Next::Booster, true},
    {"cross", 10005, {LINE}, B, T::PropsCross, 30, true, LINE, NONE, 0, 0, Next::Booster, true},
    {"colour", 10006, {BUTTERFLY}, B, T::PropsColor, 60, true, BUTTERFLY, NONE, 0, 0, Next::Booster, true},
    {"wrap", 10007, {WRAP}, B, T::PropsWrap, 110, true, WRAP, NONE, 0, 0, Next::Booster, true},
    {"powerful", 10009, {PLAIN}, M, T::ItemColor, NO_TIMEOUT, false, PLAIN, NONE, 0, 0, Next::Falling, true},
    {"random_wraps_first", 10040, {}, B, T::RandomGenerateWrap, NO_TIMEOUT, false, NONE, NONE, 10040, 0,
     Next::Booster, true},
    {"random_wraps_last", 10043, {}, B, T::RandomGenerateWrap, NO_TIMEOUT, false, NONE, NONE, 10043, 0,
     Next::Booster, true},
    {"random_lines_first", 10050, {}, B, T::RandomGenerateLine, NO_TIMEOUT, false, NONE, NONE, 10050, 0,
     Next::Booster, true},
    {"random_lines_last", 10053, {}, B, T::RandomGenerateLine, NO_TIMEOUT, false, NONE, NONE, 10053, 0,
     Next::Booster, true},
    {"random_cross_hammer_first", 10080, {}, B, T::CrossHammerRandom, NO_TIMEOUT, false, PICKED, NONE, 10080, 0,
     Next::Booster, true},
    {"random_cross_hammer_last", 10088, {}, B, T::CrossHammerRandom, NO_TIMEOUT, false, PICKED, NONE, 10088, 0,
     Next::Booster, true},
    {"cross_hammer_first", 10090, {IntCoord{3, 1}}, B, T::CrossHammer, NO_TIMEOUT, false,
     IntCoord{3, 1}, NONE, 1, 0, Next::Booster, true},
    {"cross_hammer_last", 10098, {BIRD}, B, T::CrossHammer, NO_TIMEOUT, false, BIRD, NONE, 9, 0, Next::Booster,
     true},
    {"big_hammer", 10100, {LOCKED}, B, T::BigHammer, NO_TIMEOUT, false, LOCKED, NONE, 0, 0, Next::Booster, true},
    {"combination_first", 20001, {PLAIN}, M, T::ItemTransform, NO_TIMEOUT, false, PLAIN, NONE, 0, 65,
     Next::Falling, false},
    {"combination_add_steps_last", 20010, {PLAIN}, M, T::ItemTransform, NO_TIMEOUT, false, PLAIN, NONE, 0, 74,
     Next::Falling, false},
    {"combination_line", 20011, {PLAIN}, M, T::ItemTransform, NO_TIMEOUT, false, PLAIN, NONE, 0, 54,
     Next::Falling, false},
    {"combination_column_picks_a_piece", 20012, {}, M, T::ItemTransform, NO_TIMEOUT, false, PICKED, NONE, 0, 55,
     Next::Falling, false},
    {"combination_wrap", 20013, {PLAIN}, M, T::ItemTransform, NO_TIMEOUT, false, PLAIN, NONE, 0, 56,
     Next::Falling, false},
    {"combination_bird", 20014, {PLAIN}, M, T::ItemTransform, NO_TIMEOUT, false, PLAIN, NONE, 0, 57,
     Next::Falling, false},
    {"combination_butterfly", 20015, {PLAIN}, M, T::ItemTransform, NO_TIMEOUT, false, PLAIN, NONE, 0, 23,
     Next::Falling, false},
};

class DispatchRow : public BoosterDispatchTest, public ::testing::WithParamInterface<DispatchCase> {};

// Checks one row in three stages: the record and the list it is on, the state the machine has
// moved to, and the use counter.
TEST_P(DispatchRow, QueuesItsRecordMovesTheTurnOnAndCountsTheUse) {
    const DispatchCase& row = GetParam();
    // Filled in by useProps through a reference; starting from null shows that the call set it.
    Record* made = nullptr;
    ASSERT_TRUE(controller()->useProps(row.id, made, row.cells));
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(records(), 1u) << "one record and no other";
    EXPECT_EQ(logic->actions.listOf(made), row.list);
    EXPECT_EQ(made->type, row.type);
    EXPECT_EQ(made->frames, row.frames);
    EXPECT_EQ(made->timed, row.timed);
    if (row.from == PICKED) {
        GameItemData* cell = logic->book.get(made->from);
        ASSERT_NE(cell, nullptr);
        // The two kinds of picked target follow different rules: a transform on the Main list
        // needs an ordinary piece, a hammer on the Booster list needs a cell that a hammer can
        // affect.
        EXPECT_TRUE(row.list == M ? BoosterAim::ordinary(cell) : cell->canBeEffectByHammer());
    } else {
        EXPECT_EQ(made->from, row.from);
    }
    EXPECT_EQ(made->to, row.to);
    EXPECT_EQ(made->value, row.value);
    EXPECT_EQ(made->kind, row.kind);
    // The two states have different types, so both sides are cast to the base for the conditional
    // to have one type.
    GameState* next = row.next == Next::Booster ? static_cast<GameState*>(machine->usePropState)
                                                : static_cast<GameState*>(machine->fallingMatchState);
    EXPECT_EQ(machine->currentState, next);
    EXPECT_EQ(logic->propInUse, row.used);
    // Null for an id that has no counter; the sum must then stay 0 even though the use was
    // accepted.
    int* counter = DcUtil::counterOf(row.id);
    EXPECT_EQ(countersSum(), counter && row.used ? 1 : 0);
    if (counter && row.used) {
        EXPECT_EQ(*counter, 1);
    }
}

// The row names become test names, so they have to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryBooster, DispatchRow, ::testing::ValuesIn(DISPATCH),
                         [](const ::testing::TestParamInfo<DispatchCase>& info) { return info.param.name; });

TEST_F(BoosterDispatchTest, PlainSwapIdEntersTheBoosterStateWithoutARecord) {
    // Id 0 needs no cells and is still accepted, unlike the forced swap 10002, which is refused
    // when a cell is missing.
    ASSERT_TRUE(controller()->useProps(0, {}));
    EXPECT_TRUE(logic->actions.empty());
    EXPECT_EQ(machine->currentState, machine->usePropState);
    EXPECT_TRUE(logic->propInUse);
    EXPECT_EQ(countersSum(), 0);
}

TEST_F(BoosterDispatchTest, PowerfulBoosterTakesAMarkedSnapshotAndPaintsTheNeededColour) {
    // Asked before the use, while the board is still as the dispatch will find it.
    const AnimalTypeConfig needed = MatchItemLogic::checkMostNeedOfColor(logic, PLAIN);
    Record* made = nullptr;
    ASSERT_TRUE(controller()->useProps(10009, made, {PLAIN}));
    ASSERT_EQ(logic->snapshots.size(), 1u);
    EXPECT_EQ(logic->snapshots.back().propType, 10009);
    EXPECT_EQ(made->color, needed);
}

TEST_F(BoosterDispatchTest, RefreshShufflesTheModelAndQueuesOneFlightPerMovedPiece) {
    const std::string before = board();
    ASSERT_TRUE(controller()->useProps(10001, {}));
    // The model is already shuffled when the call returns. The flights queued below only have to
    // show the moves, so they carry no callback.
    EXPECT_NE(board(), before);
    const GameBoardActionArray::List& flights = list(B);
    ASSERT_FALSE(flights.empty());
    for (const Record* flight : flights) {
        EXPECT_EQ(flight->type, T::PassRefreshItemFlying);
        EXPECT_FALSE(flight->callback);
    }
    // The size covers the lists together, so equal numbers mean that nothing was queued outside
    // the Booster list.
    EXPECT_EQ(logic->actions.size(), flights.size());
    EXPECT_EQ(machine->currentState, machine->usePropState);
    EXPECT_EQ(DcUtil::levelInfo.props4, 1);
    EXPECT_EQ(form->count("playRefreshEffect"), 1);
}

// How many pieces of each sort one id must claim.
struct ChangeCase {
    GamePropsType id;
    // Line and column pieces counted together, since which of the two a piece becomes is left to
    // chance.
    int lines;
    int wraps;
    int birds;
};

class ChangeRow : public BoosterDispatchTest, public ::testing::WithParamInterface<ChangeCase> {};

// Checks the records one by one for type and target, then their number for each kind and in total.
TEST_P(ChangeRow, PicksThatManyFreshPlainPieces) {
    const ChangeCase& row = GetParam();
    ASSERT_TRUE(controller()->useProps(row.id, {}));
    std::map<TileConst, int> kinds;
    std::vector<IntCoord> cells;
    for (const Record* record : list(B)) {
        EXPECT_EQ(record->type, T::PrevPropsChange);
        EXPECT_EQ(record->frames, 1);
        ++kinds[record->kind];
        cells.push_back(record->from);
        GameItemData* cell = logic->book.get(record->from);
        ASSERT_NE(cell, nullptr);
        // The piece is still plain here and carries only its claim. It changes later, when the
        // record is applied.
        EXPECT_TRUE(cell->isNormalAnimal());
        EXPECT_TRUE(cell->bombed) << "claimed";
    }
    std::sort(cells.begin(), cells.end());
    // Sorting puts equal cells side by side, which std::unique needs. If it returns the old end,
    // nothing was dropped and no piece was claimed twice.
    EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end()) << "each piece once";
    // Looking up a kind that never came adds it with a count of 0, so rows without lines or birds
    // need no special case.
    EXPECT_EQ(kinds[Tile::Line] + kinds[Tile::Column], row.lines);
    EXPECT_EQ(kinds[Tile::Wrap], row.wraps);
    EXPECT_EQ(kinds[Tile::Bird], row.birds);
    EXPECT_EQ(logic->actions.size(), static_cast<size_t>(row.lines + row.wraps + row.birds));
    EXPECT_EQ(machine->currentState, machine->usePropState);
}

// The bird count is the id less 10059, so 10063 gives 4. The mixed rows fit n = id - 10070 with 1
// + n / 3 lines and 1 + n % 3 wraps: 10075 has n = 5 and gives 2 lines and 3 wraps.
INSTANTIATE_TEST_SUITE_P(PieceBoosters, ChangeRow,
                         ::testing::Values(ChangeCase{10060, 0, 0, 1}, ChangeCase{10063, 0, 0, 4},
                                           ChangeCase{10070, 1, 1, 0}, ChangeCase{10075, 2, 3, 0},
                                           ChangeCase{10078, 3, 3, 0}),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) {
                             return std::to_string(info.param.id);
                         });

TEST_F(BoosterDispatchTest, RetreatAnswersBeforeItsRecordIsOnAList) {
    // The undo needs a snapshot to go back to; without one the same id is refused, as a row of
    // REFUSALS shows.
    logic->takeSnapshot();
    form->runCallbacksAtOnce = false;
    Record* made = nullptr;
    ASSERT_TRUE(controller()->useProps(10010, made, {}));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->type, T::Back);
    // The caller gets the record while the effect is still playing, so it must not take a filled
    // pointer as a sign that the record is queued or that the turn has moved on.
    EXPECT_FALSE(logic->actions.contains(made));
    EXPECT_EQ(machine->currentState, machine->waitingState);
    EXPECT_FALSE(logic->propInUse);
    ASSERT_EQ(form->otherDone.size(), 1u) << "the reshuffle effect holds the rest";
    // Ending the effect by hand queues the record, changes the state and sets propInUse.
    form->otherDone.front()();
    EXPECT_EQ(logic->actions.listOf(made), GameBoardActionArray::Main);
    EXPECT_EQ(machine->currentState, machine->fallingMatchState);
    EXPECT_TRUE(logic->propInUse);
    // The callback stays in the form's list and can be called again; it must not queue the record
    // twice.
    form->otherDone.front()();
    EXPECT_EQ(logic->actions.size(), 1u) << "a second call changes nothing";
}

}  // namespace

// Without a form nobody plays the reshuffle effect, so the undo follows at once.
class RetreatWithoutFormTest : public BoosterStage {};

TEST_F(RetreatWithoutFormTest, RestoresTheSnapshot) {
    load(BOARD, false);
    ASSERT_TRUE(settles());
    logic->takeSnapshot();
    const std::string before = board();
    // Changed straight in the model, so that the undo has a difference to put right.
    at(0, 0)->property.color = 5;
    ASSERT_TRUE(controller()->useProps(10010, {}));
    EXPECT_EQ(machine->currentState, machine->fallingMatchState);
    ASSERT_TRUE(settles());
    EXPECT_EQ(board(), before);
    // The undo uses its snapshot up.
    EXPECT_TRUE(logic->snapshots.empty());
}

namespace {

// One refused use. The name says what is wrong with it; the other fields are the board and the
// arguments that bring it about.
struct RefusalCase {
    const char* name;
    const char* board;  // null: the shared board
    GamePropsType id;
    Cells cells;
    bool dead = false;  // the board has no move
};

// The first rows fail because the board offers no target or no way to carry the booster out, the
// next ones because cells are missing or the id has no booster, and the rest because a given cell
// is unsuitable. The unknown ids sit just past known ones: 10011 follows 10010, and 20016 follows
// 20015.
const RefusalCase REFUSALS[] = {
    {"refresh_without_a_possible_reshuffle", "1 2\n2 1\n", 10001, {}, true},
    {"retreat_without_a_snapshot", nullptr, 10010, {}},
    {"random_cross_hammer_without_a_target", "ing ing ing\n", 10080, {}, true},
    {"combination_without_an_ordinary_piece", "3L 2W 0B\n", 20001, {}},
    {"bird_without_plain_pieces", "3L 2W 0B\n", 10060, {}},
    {"lines_and_wraps_without_plain_pieces", "3L 2W 0B\n", 10074, {}},
    {"hammer_without_a_cell", nullptr, 10004, {}},
    {"forced_swap_with_one_cell", nullptr, 10002, {PLAIN}},
    {"cross_without_a_cell", nullptr, 10005, {}},
    {"pre_level_booster_id", nullptr, 10003, {}},
    {"unknown_id_between_rows", nullptr, 10011, {PLAIN}},
    {"unknown_id_past_the_last_row", nullptr, 20016, {PLAIN}},
    {"negative_id", nullptr, -1, {}},
    {"hammer_off_the_board", nullptr, 10004, {OFF_BOARD}},
    {"hammer_on_a_cell_not_in_use", nullptr, 10004, {NO_CELL}},
    {"hammer_on_an_ingredient", nullptr, 10004, {INGREDIENT}},
    {"big_hammer_off_the_board", nullptr, 10100, {IntCoord{-1, 0}}},
    {"cross_hammer_on_a_cell_not_in_use", nullptr, 10095, {NO_CELL}},
    {"colour_on_a_bird", nullptr, 10006, {BIRD}},
    {"colour_on_a_locked_piece", nullptr, 10006, {LOCKED}},
    {"powerful_on_a_special_piece", nullptr, 10009, {LINE}},
    {"powerful_on_a_locked_piece", nullptr, 10009, {LOCKED}},
    {"powerful_off_the_board", nullptr, 10009, {OFF_BOARD}},
    {"forced_swap_across_a_corner", nullptr, 10002, {PLAIN, LINE}},
    {"forced_swap_two_apart", nullptr, 10002, {PLAIN, IntCoord{0, 2}}},
    {"forced_swap_with_a_locked_piece", nullptr, 10002, {BUTTERFLY, LOCKED}},
    {"forced_swap_onto_no_cell", nullptr, 10002, {IntCoord{3, 4}, NO_CELL}},
    {"combination_on_a_special_piece", nullptr, 20011, {WRAP}},
    {"combination_off_the_board", nullptr, 20014, {OFF_BOARD}},
};

class RefusalRow : public BoosterStage, public ::testing::WithParamInterface<RefusalCase> {};

// A refusal has to come before any side effect, so the test compares everything that an accepted
// use would have touched.
TEST_P(RefusalRow, ChangesNothing) {
    const RefusalCase& row = GetParam();
    load(row.board ? row.board : BOARD, true, row.dead);
    const std::string before = board();
    // Counted before the call, because a refusal is an ordinary answer and must not write to the
    // log.
    const size_t logLines = eng::Log::lines().size();
    Record* made = nullptr;
    EXPECT_FALSE(controller()->useProps(row.id, made, row.cells));
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(logic->actions.empty());
    EXPECT_EQ(eng::Log::lines().size(), logLines);
    EXPECT_EQ(countersSum(), 0);
    EXPECT_EQ(machine->currentState, machine->waitingState);
    EXPECT_FALSE(logic->propInUse);
    EXPECT_TRUE(logic->snapshots.empty());
    EXPECT_EQ(board(), before);
    EXPECT_EQ(form->count("playRefreshEffect"), 0);
}

INSTANTIATE_TEST_SUITE_P(Refused, RefusalRow, ::testing::ValuesIn(REFUSALS),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
