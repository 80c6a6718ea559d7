/*
 * Plays records of the main list frame by frame through GameBoardActionRunner and checks what each
 * type does to the board, its queues and its goals. A test loads a board in notation, starts a
 * record as the view would, and calls run once per frame. Records move on either by their
 * countdown or by a word the view writes into status, mostly "step" for a change on the way and
 * "over" for the end. A finished record is erased, so its pointer may only be compared after that,
 * which is what held does. Cells to be matched anew show up in the match queue, pieces that were
 * hit on the Destroy list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameBoardActionArray.h"
#include "board/GameBoardActionRunner.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GameTarget.h"
#include "engine/base/Log.h"
#include "tests/support/BoardStage.h"

namespace {

using Record = GameBoardActionDataSet;
using Type = GameItemActionType;
using Actions = GameBoardActionArray;

// A logic around a board in notation, its records run by hand as the frame runs them.
class ActionRunnerTest : public ::testing::Test, public m3test::BoardStage {
protected:
    ActionRunnerTest() : BoardStage(Options()) {}

    void load(const std::string& board) {
        BoardStage::load(board);
        // Empties the log after the board is built, so that a message found later comes from the
        // records the test runs.
        eng::Log::clear();
    }

    // A record of the main list as the view leaves it once it has started it.
    Record* started(Type type, float frames, const std::vector<IntCoord>& coords = {IntCoord{0, 0}}) {
        Record* record = Record::create(type, frames, coords);
        record->state = Record::Running;
        logic->actions.append(Actions::Main, record);
        return record;
    }

    void run(int frames = 1) {
        for (int i = 0; i < frames; ++i) GameBoardActionRunner::runActionList(logic);
    }

    // Looks the address up without following it, so it can be asked about a record that is already
    // deleted.
    bool held(const Record* record) const { return logic->actions.contains(record); }
    const std::vector<IntCoord>& queued() const { return logic->matchCheckQueue; }
    std::vector<Record*> destroyList() const { return logic->actions.snapshot(Actions::Destroy); }
};

// ---- the record life cycle over frames ----

TEST_F(ActionRunnerTest, RecordOfNFramesRunsNPlusOneStepsThenGoes) {
    load("1 2");
    for (int n : {0, 1, 4}) {
        Record* record = started(Type::Score, static_cast<float>(n));
        for (int k = 1; k <= n + 1; ++k) {
            run();
            ASSERT_TRUE(held(record)) << "n=" << n << " frame " << k;
            EXPECT_EQ(record->frames, n - k);
            EXPECT_EQ(record->state, Record::Running);
        }
        run();
        EXPECT_FALSE(held(record)) << "n=" << n;
    }
}

// The state New holds a record back completely: ten passes do not even lower its count. The view
// has to set it to Running first.
TEST_F(ActionRunnerTest, RecordTheViewHasNotStartedIsLeftAlone) {
    load("1");
    Record* record = Record::create(Type::Score, 5.0f);
    logic->actions.append(Actions::Main, record);
    run(10);
    ASSERT_TRUE(held(record));
    EXPECT_EQ(record->frames, 5);
    EXPECT_EQ(record->state, Record::New);
}

// A pass walks the list as it stood at its start. The late record therefore still has all 3 frames
// after the pass that created it, and 2 after the next.
TEST_F(ActionRunnerTest, RecordAppendedDuringThePassWaitsForTheNextFrame) {
    load("1");
    Record* late = nullptr;
    Record* first = started(Type::CollectFloor, -1.0f);
    first->callback = [&]() {
        late = Record::create(Type::Score, 3.0f);
        late->state = Record::Running;
        logic->actions.append(Actions::Main, late);
    };
    run();
    EXPECT_FALSE(held(first));
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->frames, 3);
    run();
    EXPECT_EQ(late->frames, 2);
}

// The callback deletes a record that the running pass still has ahead of it. The runner has to
// notice this before it touches the pointer, and has to go on with the records behind it.
TEST_F(ActionRunnerTest, CallbackThatErasesALaterRecordDoesNotLeaveItPlayed) {
    load("1");
    Record* victim = nullptr;
    Record* first = started(Type::CollectFloor, -1.0f);
    victim = started(Type::Score, 5.0f);
    Record* other = started(Type::Score, 5.0f);
    first->callback = [&]() { logic->actions.erase(victim); };
    run();
    EXPECT_FALSE(held(victim));
    EXPECT_EQ(other->frames, 4);
}

TEST_F(ActionRunnerTest, NoTimeoutRecordEndsOnlyOnItsWord) {
    load("1 2");
    Record* dye = started(Type::DyeFloor, -1.0f, {IntCoord{0, 1}});
    dye->color = 5;
    // The 600 passes show that a record without a timeout waits as long as the view stays silent.
    run(600);
    ASSERT_TRUE(held(dye));
    EXPECT_EQ(cell(0, 1)->property.color, 2);
    dye->status = "Over";  // the compare is case-sensitive
    run();
    ASSERT_TRUE(held(dye));
    dye->status = "over";
    run();
    EXPECT_FALSE(held(dye));
    EXPECT_EQ(cell(0, 1)->property.color, 5);
    // A cell with a new colour may complete a match, so it is queued for the check.
    EXPECT_EQ(queued(), std::vector<IntCoord>{(IntCoord{0, 1})});
}

TEST_F(ActionRunnerTest, SpecialMixQueuesItsCellWhenItsFramesAreOver) {
    load("1 2\n3 4");
    Record* mix = started(Type::SpecialMix, 12.0f, {IntCoord{1, 1}});
    // Cleared first, so that a true further down can only come from the record's end.
    logic->needCheckFalling = false;
    // Twelve frames give 13 steps, after which the record is still held. The 14th pass removes it,
    // queues its cell and asks for the falling check.
    run(13);
    ASSERT_TRUE(held(mix));
    EXPECT_TRUE(queued().empty());
    EXPECT_FALSE(logic->needCheckFalling);
    run();
    EXPECT_FALSE(held(mix));
    EXPECT_EQ(queued(), std::vector<IntCoord>{(IntCoord{1, 1})});
    EXPECT_TRUE(logic->needCheckFalling);
}

// Nothing reads the furball hit markers: they must not pile up over a level.
TEST_F(ActionRunnerTest, FurballMarkersAreDroppedInTheNextPass) {
    load("1");
    Record* lasting = started(Type::Score, 30.0f);
    for (Type type : {Type::FurballHitBySpecial, Type::FurballHitByMatch}) {
        // This record is still New, which would keep another type waiting, yet it has to go in the
        // next pass as well.
        Record* fresh = Record::create(type, 1.0f, std::vector<IntCoord>{IntCoord{0, 0}});
        logic->actions.append(Actions::Main, fresh);
        Record* done = started(type, 1.0f);
        done->state = Record::Done;
        run();
        EXPECT_FALSE(held(fresh)) << static_cast<int>(type);
        EXPECT_FALSE(held(done)) << static_cast<int>(type);
    }
    // The clearing is limited to the two marker types and leaves a running record alone.
    EXPECT_TRUE(held(lasting));
}

// ---- steps ----

TEST_F(ActionRunnerTest, CrystalChangeAppliesItsColourWithoutTheViewsWord) {
    load("crys/2");
    Record* change = started(Type::CrystalChange, 36.0f);
    change->value = 6;
    run(35);
    ASSERT_TRUE(held(change));
    EXPECT_EQ(cell(0, 0)->property.color, 2);
    run();
    EXPECT_FALSE(held(change));
    EXPECT_EQ(cell(0, 0)->property.color, 6);
}

// One pass runs the callback and removes the record, even with an unknown word in status.
TEST_F(ActionRunnerTest, CollectFloorFinishesAtItsFirstStepWhateverItsStatus) {
    load("1");
    for (const char* status : {"", "step", "nonsense"}) {
        int calls = 0;
        Record* record = started(Type::CollectFloor, -1.0f);
        record->status = status;
        record->callback = [&]() { ++calls; };
        run();
        EXPECT_FALSE(held(record)) << status;
        EXPECT_EQ(calls, 1) << status;
    }
}

TEST_F(ActionRunnerTest, GoldFloorCountsItsGoalAndRunsItsCallbackOnce) {
    load("1[gold]");
    logic->targets.targets.push_back(GameTarget("4_7", 5));
    int calls = 0;
    // So many frames that the countdown cannot end the record within the test. Only the word
    // "over" does.
    Record* gold = started(Type::GoldFloorProduct, 10000.0f);
    gold->callback = [&]() { ++calls; };
    run(3);
    ASSERT_TRUE(held(gold));
    gold->status = "over";
    run();
    EXPECT_FALSE(held(gold));
    // Further passes show that neither the callback nor the goal is counted twice.
    run(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(logic->targets.targets.front().count, 1);
}

// Going back puts the latest snapshot on the board and takes it off the stack, so the colour
// returns from 6 to 1. With keepBoard both stay as they are, and only the callback and the falling
// check follow.
TEST_F(ActionRunnerTest, BackRestoresTheSnapshotUnlessKeepBoardIsSet) {
    for (bool keep : {false, true}) {
        load("1 2");
        logic->takeSnapshot();
        cell(0, 0)->property.color = 6;
        logic->needCheckFalling = false;
        int calls = 0;
        Record* back = started(Type::Back, -1.0f);
        back->keepBoard = keep;
        back->callback = [&]() { ++calls; };
        run(2);
        ASSERT_TRUE(held(back));
        back->status = "step";
        run();
        EXPECT_FALSE(held(back));
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(logic->needCheckFalling);
        EXPECT_EQ(cell(0, 0)->property.color, keep ? 6 : 1) << keep;
        EXPECT_EQ(logic->snapshots.size(), keep ? 1u : 0u) << keep;
    }
}

// With no snapshot to restore, the record must still end and call back, or whoever waits for the
// callback would wait forever.
TEST_F(ActionRunnerTest, BackWithAnEmptyUndoStackStillFinishes) {
    load("1");
    int calls = 0;
    Record* back = started(Type::Back, -1.0f);
    back->status = "step";
    back->callback = [&]() { ++calls; };
    run();
    EXPECT_FALSE(held(back));
    EXPECT_EQ(calls, 1);
}

// The extra moves go into the stored entries too, 4 + 3 = 7, so that a later step back does not
// return to a count without them.
TEST_F(ActionRunnerTest, AddStepRaisesTheMovesOfEveryUndoEntry) {
    load("1");
    logic->movesLeft = 4;
    logic->takeSnapshot();
    Record* add = started(Type::AddStep, -1.0f);
    add->count = 3;
    run();
    ASSERT_TRUE(held(add));
    add->status = "over";
    run();
    EXPECT_FALSE(held(add));
    EXPECT_EQ(logic->snapshots.back().movesLeft, 7);
}

// Works in two phases. At "step" the colour changes and the runner empties the status, so the
// change is not repeated in the next pass. Only at "over" is the cell queued, the falling check
// asked for and the callback run.
TEST_F(ActionRunnerTest, ItemColorRecoloursAtStepAndEndsAtOver) {
    load("1 2");
    Record* paint = started(Type::ItemColor, -1.0f, {IntCoord{0, 1}});
    paint->color = 4;
    paint->status = "step";
    run();
    ASSERT_TRUE(held(paint));
    EXPECT_TRUE(paint->status.empty());
    EXPECT_EQ(cell(0, 1)->property.color, 4);
    EXPECT_TRUE(queued().empty());

    int calls = 0;
    paint->callback = [&]() { ++calls; };
    paint->status = "over";
    logic->needCheckFalling = false;
    run();
    EXPECT_FALSE(held(paint));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(queued(), std::vector<IntCoord>{(IntCoord{0, 1})});
    EXPECT_TRUE(logic->needCheckFalling);
}

// The kind the record asks for, then the main kind, tile, special type and colour the piece must
// have afterwards.
struct TransformCase {
    TileConst kind;
    TileConst mainKind;
    TileConst tile;
    int special;
    AnimalTypeConfig color;
};

class ItemTransformTest : public ActionRunnerTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(ItemTransformTest, TurnsThePieceIntoTheRecordsKind) {
    const TransformCase& c = GetParam();
    load("4W");
    Record* change = started(Type::ItemTransform, -1.0f);
    change->kind = c.kind;
    change->status = "step";
    run();
    ASSERT_TRUE(held(change));
    EXPECT_TRUE(change->status.empty());
    GameItemData* piece = cell(0, 0);
    EXPECT_EQ(piece->kind, c.mainKind);
    EXPECT_EQ(piece->property.tile, c.tile);
    EXPECT_EQ(piece->specialType, c.special);
    EXPECT_EQ(piece->property.color, c.color);
    change->status = "over";
    run();
    EXPECT_FALSE(held(change));
}

// The piece starts with colour 4. Kinds 54 to 57 do not become kinds of their own: the piece gets
// kind 1 and a special type from 7 to 10, and only 57 also loses its colour. 67 keeps its number
// as the tile under main kind 65. 99 is not a kind the change knows and leaves a plain piece of
// kind 1.
INSTANTIATE_TEST_SUITE_P(Kinds, ItemTransformTest,
                         ::testing::Values(TransformCase{23, 23, 23, 0, 4}, TransformCase{54, 1, 1, 7, 4},
                                           TransformCase{55, 1, 1, 8, 4}, TransformCase{56, 1, 1, 9, 4},
                                           TransformCase{57, 1, 1, 10, 0}, TransformCase{67, 65, 67, 0, 4},
                                           TransformCase{99, 1, 1, 0, 4}));

// The first coordinate is the source, the second the cell that is taken over. The piece there
// loses its special type, and the cell ends up occupied and blocked.
TEST_F(ActionRunnerTest, VenomSpreadTurnsItsTargetIntoStaticPoison) {
    load("pois 3L");
    Record* spread = started(Type::VenomSpread, -1.0f, {IntCoord{0, 0}, IntCoord{0, 1}});
    spread->status = "over";
    run();
    EXPECT_FALSE(held(spread));
    GameItemData* target = cell(0, 1);
    EXPECT_EQ(target->kind, 36);
    EXPECT_EQ(target->specialType, 0);
    EXPECT_FALSE(target->vacant);
    EXPECT_TRUE(target->blocked);
}

// The number of coordinates decides. With one cell the ball stays and its counter goes up by one;
// with two it moves to the second cell and leaves the first one empty.
TEST_F(ActionRunnerTest, BlackCuteBallGrowsInPlaceOrMovesOn) {
    load("fur2 3");
    Record* grow = started(Type::BlackCuteBallUpdate, -1.0f, {IntCoord{0, 0}});
    int counter = cell(0, 0)->property.counter;
    grow->status = "over";
    run();
    EXPECT_FALSE(held(grow));
    EXPECT_EQ(cell(0, 0)->property.counter, counter + 1);

    // Read before the move, because the cell holds nothing afterwards.
    TileConst ball = cell(0, 0)->kind;
    Record* move = started(Type::BlackCuteBallUpdate, -1.0f, {IntCoord{0, 0}, IntCoord{0, 1}});
    move->status = "over";
    run();
    EXPECT_FALSE(held(move));
    EXPECT_EQ(cell(0, 1)->kind, ball);
    EXPECT_EQ(cell(0, 0)->kind, 0);
    EXPECT_TRUE(cell(0, 0)->vacant);
}

// A second invasion of the same cell must not stack: the cell still has a single layer 301 with
// its counter at -1.
TEST_F(ActionRunnerTest, MossInvadeAddsOneMossLayer) {
    load("1 2");
    for (int i = 0; i < 2; ++i) {
        Record* moss = started(Type::MossInvade, -1.0f, {IntCoord{0, 0}, IntCoord{0, 1}});
        moss->status = "over";
        run();
        EXPECT_FALSE(held(moss));
    }
    const GameItemProperty* layer = cell(0, 1)->layer(301);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->tile, 301);
    EXPECT_EQ(layer->counter, -1);
    EXPECT_EQ(cell(0, 1)->layers.count(301), 1u);
}

// The cells are marked as aimed while the replacement is under way. The marks have to go at its
// end, on every cell in targets, not only on the record's own.
TEST_F(ActionRunnerTest, SpreadingBlockerReplaceClearsTheAimedMarks) {
    load("1 2 3");
    for (Type type : {Type::DandelionReplace, Type::CrystalBottleReplace}) {
        cell(0, 1)->aimed = 1;
        cell(0, 2)->aimed = 1;
        Record* replace = started(type, -1.0f);
        replace->targets = {IntCoord{0, 1}, IntCoord{0, 2}};
        replace->status = "over";
        run();
        EXPECT_FALSE(held(replace));
        EXPECT_EQ(cell(0, 1)->aimed, 0);
        EXPECT_EQ(cell(0, 2)->aimed, 0);
    }
}

TEST_F(ActionRunnerTest, CarriedItemLandsWithConveyorAndLift) {
    load("1 2");
    Record* conveyor = started(Type::ConveyorFloor, -1.0f, {IntCoord{0, 0}, IntCoord{0, 1}});
    conveyor->item = cell(0, 0)->copy();
    // The colour 5 sets the carried copy apart from both pieces on the board, so the cell shows
    // which one landed.
    conveyor->item->property.color = 5;
    conveyor->status = "over";
    run();
    EXPECT_FALSE(held(conveyor));
    EXPECT_EQ(cell(0, 1)->property.color, 5);
    EXPECT_EQ(queued(), std::vector<IntCoord>{(IntCoord{0, 1})});

    Record* lift = started(Type::Lift, -1.0f, {IntCoord{0, 1}, IntCoord{0, 0}});
    lift->item = cell(0, 1)->copy();
    // The extra layer shows that the lift sets down the whole item with its layers, not just its
    // colour.
    lift->item->insert(16);
    lift->status = "over";
    run();
    EXPECT_FALSE(held(lift));
    EXPECT_EQ(cell(0, 0)->property.color, 5);
    EXPECT_NE(cell(0, 0)->layer(16), nullptr);
}

// Without a carried item the target cell is emptied and the record still ends.
TEST_F(ActionRunnerTest, CarriedItemMissingDoesNotStopTheRecord) {
    load("1 2");
    Record* conveyor = started(Type::ConveyorFloor, -1.0f, {IntCoord{0, 0}, IntCoord{0, 1}});
    conveyor->status = "over";
    run();
    EXPECT_FALSE(held(conveyor));
    EXPECT_TRUE(cell(0, 1)->vacant);
}

// A wrong coordinate must not hold up the board: the record ends with its callback, queues nothing
// and leaves a line in the log.
TEST_F(ActionRunnerTest, RecordNamingACellOffTheBoardIsFinishedWithAWarning) {
    load("1");
    int calls = 0;
    Record* dye = started(Type::DyeFloor, -1.0f, {IntCoord{20, 20}});
    dye->status = "over";
    dye->callback = [&]() { ++calls; };
    run();
    EXPECT_FALSE(held(dye));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(eng::Log::contains("no cell at"));
}

// ---- explore ----

TEST_F(ActionRunnerTest, ExploreMovesStepByStepUntilItsStepsAreSpent) {
    load("hero 2 3");
    Record* walk = started(Type::Explore, -1.0f, {IntCoord{0, 0}, IntCoord{0, 1}});
    walk->value = 2;
    walk->status = "move";
    run();
    ASSERT_TRUE(held(walk));
    EXPECT_EQ(walk->value, 1);
    EXPECT_TRUE(walk->status.empty());
    EXPECT_EQ(cell(0, 1)->kind, 220);
    EXPECT_EQ(cell(0, 0)->property.color, 2);
    EXPECT_EQ(queued(), std::vector<IntCoord>{(IntCoord{0, 0})});

    // An unknown word is neither acted on nor cleared, and the record stays until "stand" ends it.
    walk->status = "jump";  // not a word of the hero
    run();
    ASSERT_TRUE(held(walk));
    EXPECT_EQ(walk->status, "jump");

    walk->status = "stand";
    run();
    EXPECT_FALSE(held(walk));
}

// At "achieve" the record ends at once, although value still allows three steps. The hero takes
// the target's cell, its old cell is left empty and the goal goes up by one.
TEST_F(ActionRunnerTest, ExploreReachingItsTargetCountsIt) {
    load("hero xtgt");
    logic->targets.targets.push_back(GameTarget("5_5", 1));
    Record* walk = started(Type::Explore, -1.0f, {IntCoord{0, 0}, IntCoord{0, 1}});
    walk->value = 3;
    walk->status = "achieve";
    run();
    EXPECT_FALSE(held(walk));
    EXPECT_EQ(cell(0, 1)->kind, 220);
    EXPECT_TRUE(cell(0, 0)->vacant);
    EXPECT_EQ(cell(0, 1)->effectedKinds.count(220), 1u);
    EXPECT_EQ(logic->targets.targets.front().count, 1);
}

// ---- worm hole, lamp ----

TEST_F(ActionRunnerTest, WormHoleQueuesByTheMatchabilityAfterTheExchange) {
    struct Case {
        const char* board;
        size_t expected;
    } cases[] = {{"3 3", 0}, {"3 4", 2}, {"3 rock", 1}, {"rock 4", 1}, {"rock rock", 0}};
    for (const Case& c : cases) {
        load(c.board);
        Record* swap = started(Type::WormHoleSwap, -1.0f, {IntCoord{0, 0}, IntCoord{0, 1}});
        swap->status = "over";
        run();
        EXPECT_FALSE(held(swap)) << c.board;
        ASSERT_EQ(queued().size(), c.expected) << c.board;
        if (c.expected == 1) {
            IntCoord matchable = cell(0, 0)->isMatchable() ? IntCoord{0, 0} : IntCoord{0, 1};
            EXPECT_EQ(queued().front(), matchable) << c.board;
        }
    }
}

TEST_F(ActionRunnerTest, MagicLampFinishesItsRecordBeforeItFires) {
    load("lamp2/3");
    // Starts as true, so that a callback that never runs fails the test as well.
    bool firedAtFinish = true;
    Record* lamp = started(Type::MagicLampRecover, -1.0f);
    lamp->callback = [&]() { firedAtFinish = !logic->actions.list(Actions::Special).empty(); };
    run();
    // The fired record may take the lamp record's freed address: look at the list itself.
    EXPECT_TRUE(logic->actions.list(Actions::Main).empty());
    EXPECT_FALSE(firedAtFinish);
    std::vector<Record*> fired = logic->actions.snapshot(Actions::Special);
    ASSERT_EQ(fired.size(), 1u) << "the lamp did not fire";
    EXPECT_EQ(fired.front()->type, Type::BombSpecialColumn) << "grade 82 fires as a column";
    EXPECT_EQ(fired.front()->from, (IntCoord{0, 0}));
}

// ---- gun ----

TEST_F(ActionRunnerTest, GunOfGrade324FiresRightThenLeftAndAHoleStopsOneSide) {
    load("rock . gun5 rock # rock");
    Record* gun = started(Type::GunBomb, -1.0f, {IntCoord{0, 2}});
    gun->status = "bomb";
    run();
    ASSERT_TRUE(held(gun));
    EXPECT_TRUE(gun->status.empty());
    std::vector<Record*> breaks = destroyList();
    ASSERT_EQ(breaks.size(), 2u);
    EXPECT_EQ(breaks[0]->from, (IntCoord{0, 3}));
    EXPECT_EQ(breaks[1]->from, (IntCoord{0, 0}));
    EXPECT_EQ(cell(0, 5)->property.tile, 250);

    gun->status = "over";
    run();
    EXPECT_FALSE(held(gun));
}

// The unsettled piece in column 2 ends the shot, so only the rock before it is hit and the one
// behind it is not.
TEST_F(ActionRunnerTest, GunShotStopsAtAFallingPiece) {
    load("gun1 rock 3 rock");
    cell(0, 2)->settled = false;
    Record* gun = started(Type::GunBomb, -1.0f);
    gun->status = "bomb";
    run();
    ASSERT_EQ(destroyList().size(), 1u);
    EXPECT_EQ(destroyList()[0]->from, (IntCoord{0, 1}));
}

// A plain rock goes from tile 250 to 249, gets status 8 and counts as broken, while rock2 only
// comes down to 250 and stays. A rock with status 6 is hit like a fresh one. With status 4 the
// shot has no effect on it and makes no record.
TEST_F(ActionRunnerTest, GunHitOnRockLowersItsGrade) {
    struct Case {
        const char* rock;
        int status;
        TileConst tileAfter;
        int statusAfter;
        bool record;
        bool broken;
    } cases[] = {
        {"rock", 0, 249, 8, true, true},
        {"rock2", 0, 250, 0, true, false},
        {"rock", 6, 249, 8, true, true},
        {"rock", 4, 250, 4, false, false},
    };
    for (const Case& c : cases) {
        load(std::string("gun1 ") + c.rock);
        cell(0, 1)->status = c.status;
        Record* gun = started(Type::GunBomb, -1.0f);
        gun->factor = 1.0f;
        gun->status = "bomb";
        run();
        EXPECT_EQ(cell(0, 1)->property.tile, c.tileAfter) << c.rock << " " << c.status;
        EXPECT_EQ(cell(0, 1)->status, c.statusAfter) << c.rock << " " << c.status;
        std::vector<Record*> breaks = destroyList();
        ASSERT_EQ(breaks.size(), c.record ? 1u : 0u) << c.rock << " " << c.status;
        if (!c.record) continue;
        EXPECT_EQ(breaks[0]->type, Type::Break);
        EXPECT_EQ(breaks[0]->kind, 250);
        // A break has no timeout: it gets the 100000 frames that stand for none.
        EXPECT_EQ(breaks[0]->frames, 100000);
        EXPECT_EQ(breaks[0]->broken, c.broken);
        EXPECT_EQ(logic->score, 100);
    }
}

// Gold floor lies on both sides of the gun, and the shot leaves 3 in mode.
TEST_F(ActionRunnerTest, GunOverGoldFloorMarksItsDirection) {
    load("3[gold] gun5 3[gold]");
    Record* gun = started(Type::GunBomb, -1.0f, {IntCoord{0, 1}});
    gun->status = "bomb";
    run();
    EXPECT_EQ(gun->mode, 3);
}

// The gun's tile before the turn, the sense stored in its values and the tile expected after it.
struct RotationCase {
    TileConst grade;
    int sense;
    TileConst after;
};

class GunRotationTest : public ActionRunnerTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(GunRotationTest, TurnsByItsSense) {
    const RotationCase& c = GetParam();
    load("gun");
    // Overwrites what the notation set, so that one board serves for all the grades.
    cell(0, 0)->property.tile = c.grade;
    cell(0, 0)->property.values = {c.sense};
    Record* turn = started(Type::GunRotate, -1.0f);
    turn->status = "over";
    run();
    EXPECT_FALSE(held(turn));
    EXPECT_EQ(cell(0, 0)->property.tile, c.after);
}

// Grades 320 to 323 form a ring: sense 1 goes up and wraps from 323 to 320, sense -1 goes down and
// wraps the other way. 324 and 325 form a ring of two, so both senses swap them. A sense other
// than 1 or -1 turns nothing.
INSTANTIATE_TEST_SUITE_P(Senses, GunRotationTest,
                         ::testing::Values(RotationCase{320, 1, 321}, RotationCase{321, 1, 322},
                                           RotationCase{322, 1, 323}, RotationCase{323, 1, 320},
                                           RotationCase{324, 1, 325}, RotationCase{325, 1, 324},
                                           RotationCase{323, -1, 322}, RotationCase{320, -1, 323},
                                           RotationCase{325, -1, 324}, RotationCase{324, -1, 325},
                                           RotationCase{322, 0, 322}, RotationCase{321, 2, 321}));

TEST_F(ActionRunnerTest, GunWithoutASenseStaysAsItIs) {
    load("gun3");
    // With no values there is no sense to read, and the turn must not reach into the empty list.
    // The record still ends.
    cell(0, 0)->property.values.clear();
    Record* turn = started(Type::GunRotate, -1.0f);
    turn->status = "over";
    run();
    EXPECT_FALSE(held(turn));
    EXPECT_EQ(cell(0, 0)->property.tile, 322);
}

}  // namespace
