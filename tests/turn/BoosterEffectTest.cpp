/*
 * Gives the booster state records that are already done and checks what its logic step makes of
 * them: blows that score on the Main list, plans on the Special list, changed pieces, or a swap in
 * the model. Most of them end alike, with the record gone, a falling check requested and
 * fallingMatchState next. The timing tests run whole frames instead, to pin down when a record is
 * started, done and applied, and when the next state is entered. The last test sends boosters
 * through the controller and plays each one until the board waits again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardNotation.h"
#include "board/GameItemActionType.h"
#include "tests/turn/BoosterStage.h"
#include "turn/UsePropState.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/component/animation/Spine.h"

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;
using Cells = std::vector<IntCoord>;

// No line; (8,2)-(7,2) is the one move, far from the centre's row and column.
const char* const PLAIN_BOARD = R"(
    1 2 3 4 5 1 2 3 4
    3 4 5 1 2 3 4 5 1
    5 1 2 3 4 5 1 2 3
    2 3 4 5 1 2 3 4 5
    4 5 1 2 3 4 5 1 2
    1 2 3 4 5 1 2 3 4
    3 4 5 1 2 3 4 5 1
    5 1 2 3 4 5 1 2 3
    2 2 4 5 1 2 3 4 5
)";

// The middle of the nine by nine board, four cells from each edge, so the largest cross hammer
// just fits.
const IntCoord CENTRE{4, 4};

// Starts from a board without lines, so the records and changes seen come from the booster under
// test. Tests that need special pieces load a board of their own over it.
class BoosterEffectTest : public BoosterStage {
protected:
    void SetUp() override {
        BoosterStage::SetUp();
        load(PLAIN_BOARD);
    }

    UsePropState* state() const { return machine->usePropState; }

    // A booster record as the dispatch leaves it, already done.
    Record* done(T type, const Cells& cells, int value = 0, TileConst kind = 0) {
        // Marked done from the start, which skips the display and lets the logic step apply it at
        // once. The step takes the record off its list, so the pointer is meant for handing on and
        // not for later use.
        Record* record = Record::create(type, static_cast<float>(Record::NO_TIMEOUT), cells);
        record->value = value;
        record->kind = kind;
        record->state = Record::Done;
        logic->actions.append(GameBoardActionArray::Booster, record);
        return record;
    }

    // The cells the blows reached, in the order they were hit: each plain piece scores once.
    Cells hitCells() {
        Cells cells;
        for (const Record* record : list(GameBoardActionArray::Main)) {
            // Filtered by type, because the Main list can hold records other than scores.
            if (record->type == T::Score) cells.push_back(record->from);
        }
        return cells;
    }

    // The common ending: the record is gone and the board resolves next.
    void expectFallingNext() {
        EXPECT_TRUE(list(GameBoardActionArray::Booster).empty());
        // The state only notes its successor here; the machine enters it in the next frame, so
        // currentState would still be the old one.
        EXPECT_EQ(state()->nextState, machine->fallingMatchState);
        EXPECT_TRUE(logic->needCheckFalling);
    }
};

// ---- timing ----

TEST_F(BoosterEffectTest, CrossStartedInFrameKIsAppliedInFrameKPlus33) {
    Record* made = nullptr;
    ASSERT_TRUE(controller()->useProps(10005, made, {CENTRE}));
    frames(1);
    ASSERT_EQ(made->state, Record::Running) << "started in frame k = 1";
    // With k = 1 the record must stay on its list through frame 33, where it turns Done. Frame 34,
    // which is k + 33, applies it.
    for (int frame = 2; frame <= 33; ++frame) {
        frames(1);
        ASSERT_TRUE(logic->actions.contains(made)) << "frame " << frame;
        EXPECT_EQ(made->state, frame == 33 ? Record::Done : Record::Running) << "frame " << frame;
    }
    // The countdown of 30 runs past zero and ends at -1.
    EXPECT_EQ(made->frames, -1);
    frames(1);
    EXPECT_FALSE(logic->actions.contains(made)) << "applied in frame k + 33";
    EXPECT_EQ(list(GameBoardActionArray::Special).size(), 2u);
    // Applying the record chooses the next state but does not enter it; that takes one more frame.
    EXPECT_EQ(machine->currentState, machine->usePropState);
    frames(1);
    EXPECT_EQ(machine->currentState, machine->fallingMatchState) << "entered at the start of frame k + 34";
}

TEST_F(BoosterEffectTest, HammerEndsOnlyWhenItsDisplayMarksItDone) {
    Record* made = nullptr;
    ASSERT_TRUE(controller()->useProps(10004, made, {CENTRE}));
    int frame = 0;
    // The list is asked first, since the record's state may only be read while the record is still
    // there. The limit of 100 frames keeps a display that never finishes from hanging the test.
    while (logic->actions.contains(made) && made->state != Record::Done && frame < 100) {
        frames(1);
        ++frame;
        EXPECT_EQ(made->frames, Record::NO_TIMEOUT) << "no countdown";
    }
    ASSERT_EQ(made->state, Record::Done) << "the display marked it";
    // The display marks the record after the logic has run in that frame, so the blow comes one
    // frame later.
    EXPECT_TRUE(hitCells().empty()) << "not applied before the logic sees it done";
    frames(1);
    EXPECT_FALSE(logic->actions.contains(made));
    EXPECT_EQ(hitCells(), Cells{CENTRE});
}

TEST_F(BoosterEffectTest, ReshuffleFlightsHandBackOnlyAfterTheLastLands) {
    // The state is entered directly, so its list holds just the two flights made here and the test
    // decides when each one lands.
    machine->changeState(machine->usePropState);
    Record* first = Record::create(T::PassRefreshItemFlying, -1.0f, Cells{IntCoord{0, 0}, IntCoord{0, 1}});
    Record* second = Record::create(T::PassRefreshItemFlying, -1.0f, Cells{IntCoord{0, 1}, IntCoord{0, 0}});
    for (Record* flight : {first, second}) {
        // Already running, so that the display step has no reason to start them.
        flight->state = Record::Running;
        logic->actions.append(GameBoardActionArray::Booster, flight);
    }
    first->state = Record::Done;
    frames(1);
    EXPECT_FALSE(logic->actions.contains(first));
    EXPECT_EQ(state()->nextState, nullptr) << "a piece is still flying";
    // More frames change nothing: the state waits for the second flight itself and does not give
    // up after a time.
    frames(3);
    EXPECT_EQ(machine->currentState, machine->usePropState);
    second->state = Record::Done;
    frames(1);
    // Flights go back to waiting and not to falling, unlike the other boosters.
    EXPECT_EQ(state()->nextState, machine->waitingState);
    frames(1);
    EXPECT_EQ(machine->currentState, machine->waitingState);
}

TEST_F(BoosterEffectTest, PlainSwapIdEndsBackInWaiting) {
    ASSERT_TRUE(controller()->useProps(0, {}));
    frames(1);
    EXPECT_EQ(state()->nextState, machine->fallingMatchState);
    // The way leads through the falling state, which finds nothing to do on a settled board and
    // returns to waiting within ten frames.
    EXPECT_TRUE(settles(10));
    EXPECT_TRUE(logic->waiting);
}

TEST_F(BoosterEffectTest, RefreshBoosterPlaysItsFlightsAndWaitsAgain) {
    const int movesLeft = logic->movesLeft;
    ASSERT_TRUE(controller()->useProps(10001, {}));
    ASSERT_TRUE(settles());
    EXPECT_TRUE(logic->actions.empty());
    // A reshuffle by booster costs no move.
    EXPECT_EQ(logic->movesLeft, movesLeft);
}

// ---- hammers ----

TEST_F(BoosterEffectTest, CrossHammerHitsOutermostPairsFirstAndTheCentreLast) {
    // Size n hits n - 1 pairs of cells and then the centre. Size 9 gives eight pairs, one across
    // and one down for each distance from 4 to 1, so 17 cells in all. The order matters because
    // the records are queued, and later played, in it.
    UsePropState::runCrossHammer(logic, CENTRE, 9);
    const Cells expected = {
        {4, 8}, {4, 0}, {8, 4}, {0, 4}, {4, 7}, {4, 1}, {7, 4}, {1, 4}, {4, 6},
        {4, 2}, {6, 4}, {2, 4}, {4, 5}, {4, 3}, {5, 4}, {3, 4}, {4, 4},
    };
    EXPECT_EQ(hitCells(), expected);
}

TEST_F(BoosterEffectTest, CrossHammerSizeOneHitsItsCellAndSizeZeroNothing) {
    UsePropState::runCrossHammer(logic, CENTRE, 1);
    EXPECT_EQ(hitCells(), Cells{CENTRE});
    // Cleared, so that the calls below are judged by an empty list.
    logic->actions.clear();
    const std::string before = board();
    // Sizes run from 1 to 9. One below and one above that range must leave both the lists and the
    // board alone.
    UsePropState::runCrossHammer(logic, IntCoord{0, 0}, 0);
    UsePropState::runCrossHammer(logic, IntCoord{0, 0}, 10);
    EXPECT_TRUE(logic->actions.empty());
    EXPECT_EQ(board(), before);
}

TEST_F(BoosterEffectTest, CrossHammerRecordsReadTheirSize) {
    // An aimed cross hammer reads its value as the size itself. Size 2 has a single pair, the
    // cells below and above, and then the centre.
    state()->runCrossHammerAction(logic, done(T::CrossHammer, {CENTRE}, 2));
    EXPECT_EQ(hitCells(), (Cells{{5, 4}, {3, 4}, {4, 4}}));
    expectFallingNext();
    logic->actions.clear();
    // The random form carries its id instead: 10081 less 10079 gives size 2. At the corner the
    // cell above is off the board and is left out.
    state()->runPropsActionLogic(logic, done(T::CrossHammerRandom, {IntCoord{0, 0}}, 10081));
    EXPECT_EQ(hitCells(), (Cells{{1, 0}, {0, 0}})) << "size 2 at a corner";
}

TEST_F(BoosterEffectTest, BigHammerInACornerHitsTheFourCellsOnTheBoard) {
    // The blow covers the target's neighbours too. Of those around a corner only three exist, and
    // they are hit row by row.
    state()->runPropsActionLogic(logic, done(T::BigHammer, {IntCoord{0, 0}}));
    EXPECT_EQ(hitCells(), (Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    expectFallingNext();
}

// ---- plans of special pieces ----

TEST_F(BoosterEffectTest, CrossPlansTheRowThenTheColumnInThePiecesColour) {
    // The cross does no damage itself; it leaves two plans, row first, which are played later.
    // Each takes the colour of the piece at the centre.
    state()->runPropsActionLogic(logic, done(T::PropsCross, {CENTRE}));
    const GameBoardActionArray::List& plans = list(GameBoardActionArray::Special);
    ASSERT_EQ(plans.size(), 2u);
    const T types[] = {T::BombSpecialLine, T::BombSpecialColumn};
    int i = 0;
    for (const Record* plan : plans) {
        EXPECT_EQ(plan->type, types[i++]);
        EXPECT_EQ(plan->from, CENTRE);
        EXPECT_EQ(plan->frames, 30);
        EXPECT_EQ(plan->color, at(4, 4)->property.color);
        EXPECT_FLOAT_EQ(plan->factor, 1.0f);
    }
    expectFallingNext();
}

TEST_F(BoosterEffectTest, WrapPlansAWrapBlastWithoutCountdown) {
    state()->runPropsActionLogic(logic, done(T::PropsWrap, {CENTRE}));
    const GameBoardActionArray::List& plans = list(GameBoardActionArray::Special);
    ASSERT_EQ(plans.size(), 1u);
    const Record* plan = plans.front();
    EXPECT_EQ(plan->type, T::BombSpecialWrap);
    // Unlike the two plans of the cross, which carry 30 frames each, this one is not timed.
    EXPECT_FALSE(plan->timed);
    EXPECT_EQ(plan->color, at(4, 4)->property.color);
    EXPECT_FLOAT_EQ(plan->factor, 1.0f);
    expectFallingNext();
}

// One kind of piece under the colour booster, with the plan and the cell status that it must lead
// to.
struct ColourCase {
    const char* name;
    // The piece in board notation, put at (1,1) of the test's board.
    const char* token;
    T plan;
    int planColour;  // -1: the bird's elimination colour
    int value;       // -1: the bird's elimination colour
    float factor;
    int status;
};

// A plain piece gives colour 0 and puts its own colour in the value; if it has none, the bird's
// elimination colour takes that place. A special piece keeps its colour in the plan, and the value
// names the kind to spread, so 3L gives colour 3 and value 54. Only the plain pieces leave the
// cell marked.
const ColourCase COLOUR_CASES[] = {
    {"plain_piece_without_colour", "0", T::BombSpecialColor, 0, -1, 1.0f, ItemStatus::ColorMarked},
    {"plain_piece", "2", T::BombSpecialColor, 0, 2, 1.0f, ItemStatus::ColorMarked},
    {"line", "3L", T::BombSpecialColorSpreadLine, 3, 54, 4.0f, ItemStatus::None},
    {"column", "3C", T::BombSpecialColorSpreadLine, 3, 55, 4.0f, ItemStatus::None},
    {"wrap", "3W", T::BombSpecialColorSpreadWrap, 3, 56, 4.5f, ItemStatus::None},
    {"butterfly", "bfly/2", T::BombSpecialColorSpreadButterfly, 2, 23, 4.5f, ItemStatus::None},
};

class ColourRow : public BoosterStage, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourRow, TurnsThePieceIntoAColourlessBirdWithTheMatchingPlan) {
    const ColourCase& row = GetParam();
    load(std::string("1 2 1 3\n3 ") + row.token + " 5 1\n5 1 3 5\n4 4 5 4\n");
    // Asked before the record is applied, because the answer depends on the board and the piece at
    // (1,1) is about to change.
    const AnimalTypeConfig birdColour = logic->getBirdEliminateColor();
    Record* record = Record::create(T::PropsColor, 60.0f, Cells{IntCoord{1, 1}});
    record->state = Record::Done;
    logic->actions.append(GameBoardActionArray::Booster, record);
    machine->usePropState->runPropsActionLogic(logic, record);
    const GameBoardActionArray::List& plans = list(GameBoardActionArray::Special);
    ASSERT_EQ(plans.size(), 1u);
    const Record* plan = plans.front();
    EXPECT_EQ(plan->type, row.plan);
    EXPECT_EQ(plan->from, (IntCoord{1, 1}));
    EXPECT_EQ(plan->frames, 3000);
    EXPECT_EQ(plan->color, row.planColour < 0 ? birdColour : row.planColour);
    EXPECT_EQ(plan->value, row.value < 0 ? birdColour : row.value);
    EXPECT_FLOAT_EQ(plan->factor, row.factor);
    GameItemData* cell = at(1, 1);
    // Whatever stood there, even the butterfly, is now an animal tile with the bird special and no
    // colour. The colour lives on in the plan.
    EXPECT_EQ(cell->kind, Tile::Animal);
    EXPECT_EQ(cell->specialType, SpecialType::Bird);
    EXPECT_EQ(cell->property.color, 0);
    EXPECT_EQ(cell->status, row.status);
    EXPECT_TRUE(list(GameBoardActionArray::Booster).empty());
    EXPECT_EQ(machine->usePropState->nextState, machine->fallingMatchState);
}

INSTANTIATE_TEST_SUITE_P(Pieces, ColourRow, ::testing::ValuesIn(COLOUR_CASES),
                         [](const ::testing::TestParamInfo<ColourCase>& info) { return info.param.name; });

// ---- pieces that change ----

struct ChangeCase {
    TileConst kind;
    int special;
    int colour;
};

TEST_F(BoosterEffectTest, PieceChangeGivesTheSpecialOfTheKind) {
    // The line, column and wrap kinds keep the piece's colour, a bird loses it, and kind 23 leaves
    // the piece plain and coloured.
    const ChangeCase cases[] = {{54, SpecialType::Line, 3},
                                {55, SpecialType::Column, 3},
                                {56, SpecialType::Wrap, 3},
                                {57, SpecialType::Bird, 0},
                                {23, SpecialType::None, 3}};
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.kind);
        GameItemData* cell = at(0, 2);
        // The cases share one cell, so the piece is set back to a plain one of colour 3 before
        // each.
        cell->specialType = SpecialType::None;
        cell->property.color = 3;
        // Claimed as the dispatch would have left it, so that the release can be seen afterwards.
        cell->bombed = true;
        state()->runPropsActionLogic(logic, done(T::PrevPropsChange, {IntCoord{0, 2}}, 0, c.kind));
        EXPECT_EQ(cell->kind, Tile::Animal);
        EXPECT_EQ(cell->specialType, c.special);
        EXPECT_EQ(cell->property.color, c.colour);
        EXPECT_FALSE(cell->bombed) << "no longer claimed";
        expectFallingNext();
    }
}

TEST_F(BoosterEffectTest, RandomGenerationChangesOnlyThePlainPiecesThereAre) {
    load("1 3L 2\n2W 0B 4\n");
    // Four are asked for, but the board has only three plain pieces: 1, 2 and 4. Those three
    // change and the specials stay as they are.
    UsePropState::runRandomGenerate(logic, Tile::Wrap, 4);
    EXPECT_EQ(board(), BoardNotation::normalize("1W 3L 2W\n2W 0B 4W\n", [] {
                  // The expected text goes through the same normal form without details, so
                  // spacing cannot make the comparison fail.
                  BoardNotation::PrintOptions grid;
                  grid.details = false;
                  return grid;
              }()));
}

// The generated skeleton of the build's assets plays "show" over each new piece, then goes.
TEST_F(BoosterEffectTest, EachGeneratedPieceShowsItsFlourishOnceThenItGoes) {
    load("1 3L 2\n2W 0B 4\n");
    auto shows = [&] {
        std::vector<qz::Spine*> found;
        // The skeletons are direct children of the container, so one level is enough to find them.
        for (eng::Node* child : view->getContainer()->getChildren())
            if (auto* spine = dynamic_cast<qz::Spine*>(child)) found.push_back(spine);
        return found;
    };
    UsePropState::runRandomGenerate(logic, Tile::Wrap, 2);
    const auto made = shows();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->getLocalZOrder(), 38);
    EXPECT_EQ(made[0]->getCurrentAnimationName(), "show");
    EXPECT_FALSE(made[0]->getCurrent(0)->loop);
    // Read now, since the skeleton is gone once the animation has played.
    const float seconds = made[0]->getAnimationDuration("show");
    // The duration in frames at 60 a second, plus three to cover rounding and the removal.
    frames(static_cast<int>(seconds * 60) + 3);
    EXPECT_TRUE(shows().empty());
}

TEST_F(BoosterEffectTest, AFlourishThatDoesNotLoadIsSkipped) {
    load("1 3L 2\n2W 0B 4\n");
    // Points at a place without skeletons, so that loading fails.
    qz::GlobleConfig::getInstance()->skeletonPathPattern = "NOWHERE/%s.json";
    UsePropState::runRandomGenerate(logic, Tile::Wrap, 2);
    for (eng::Node* child : view->getContainer()->getChildren()) EXPECT_EQ(dynamic_cast<qz::Spine*>(child), nullptr);
    const std::string after = board();
    // One W was on the board from the start, and two are new.
    EXPECT_EQ(std::count(after.begin(), after.end(), 'W'), 1 + 2) << "the pieces change all the same";
}

TEST_F(BoosterEffectTest, RandomLineKindIsEitherLineWithoutFavour) {
    int rows = 0;
    int columns = 0;
    for (int i = 0; i < 200; ++i) {
        TileConst kind = UsePropState::randomLineKind(i);
        ASSERT_TRUE(kind == Tile::Line || kind == Tile::Column) << kind;
        (kind == Tile::Line ? rows : columns) += 1;
    }
    // An even choice gives about 100 of each in 200 draws, with a spread of about 7. A limit of 60
    // is far enough away not to fail by chance, yet catches a clear bias.
    EXPECT_GT(rows, 60);
    EXPECT_GT(columns, 60);
}

TEST_F(BoosterEffectTest, RandomLineRecordMakesLinePiecesEitherWay) {
    load("1 2 1 2\n2 1 2 1\n");
    // The id sets the number of pieces: 10053 less 10049 gives 4, half of the eight plain pieces
    // here.
    state()->runPropsActionLogic(logic, done(T::RandomGenerateLine, {}, 10053));
    int lines = 0;
    logic->forEachItems(
        [&lines](GameItemData* cell) {
            if (cell->specialType == SpecialType::Line || cell->specialType == SpecialType::Column) ++lines;
        },
        true);
    EXPECT_EQ(lines, 4);
    expectFallingNext();
}

// ---- forced swap ----

TEST_F(BoosterEffectTest, ForcedSwapOfEqualColoursExchangesWithoutSpendingAMove) {
    load("1 1L 2\n2 3 1\n3 1 3\n");
    const int movesLeft = logic->movesLeft;
    // Both pieces have colour 1 and differ only in the special, so the exchange shows in where the
    // line piece ends up.
    state()->runPropsActionLogic(logic, done(T::PropSwap, {IntCoord{0, 0}, IntCoord{0, 1}}));
    EXPECT_EQ(at(0, 0)->specialType, SpecialType::Line);
    EXPECT_EQ(at(0, 1)->specialType, SpecialType::None);
    expectFallingNext();
    EXPECT_EQ(logic->movesLeft, movesLeft);
    // The logic step takes no snapshot of its own for the swap.
    EXPECT_TRUE(logic->snapshots.empty());
}

TEST_F(BoosterEffectTest, ForcedSwapThatMatchesRemembersThePair) {
    // Moving the 2 from (7,2) down to (8,2) completes 2 2 2 in the bottom row, so this swap makes
    // a match.
    const Cells pair = {IntCoord{8, 2}, IntCoord{7, 2}};
    state()->runPropsActionLogic(logic, done(T::PropSwap, pair));
    // The pair is kept in the order it was given.
    EXPECT_EQ(logic->lastActionCells, pair);
    EXPECT_EQ(at(8, 2)->property.color, 2);
    expectFallingNext();
}

// ---- end to end ----

TEST_F(BoosterEffectTest, EveryCellBoosterSettlesBackInWaiting) {
    // One use for each way of applying a booster, with random ids taken from inside their ranges.
    // Those that pick their own targets get no cells.
    const std::vector<std::pair<GamePropsType, Cells>> uses = {
        {10004, {CENTRE}},      {10005, {CENTRE}}, {10006, {CENTRE}},      {10007, {CENTRE}},
        {10002, {{0, 0}, {0, 1}}}, {10100, {CENTRE}}, {10095, {CENTRE}},   {10041, {}},
        {10052, {}},            {10061, {}},       {10076, {}},            {10084, {}},
        {10009, {CENTRE}},      {20013, {CENTRE}},
    };
    for (const auto& use : uses) {
        SCOPED_TRACE(use.first);
        // Loaded again for each booster, so that one use cannot change the board for the next.
        load(PLAIN_BOARD);
        const std::string before = board();
        ASSERT_TRUE(controller()->useProps(use.first, use.second));
        // A generous limit, since falling pieces and chain reactions take a different number of
        // frames each time.
        EXPECT_TRUE(settles(3000));
        // The powerful booster may paint the colour the piece has.
        if (use.first != 10009) {
            EXPECT_NE(board(), before);
        }
        // A record left behind would mean that something never finished, even though the machine
        // is waiting.
        EXPECT_TRUE(logic->actions.empty()) << logic->actions.size() << " records left";
    }
}

}  // namespace
