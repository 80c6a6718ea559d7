/*
 * Covers one action record and then the six lists that hold such records. The record tests go
 * through the create variants, which differ in how they read the frame count and the coordinates.
 * The list tests append, replace, erase and play records, and check that lookup, passes and the
 * removal log agree with what the lists hold. Ownership runs through all of it: a record on a list
 * belongs to the array, one that was never accepted stays with the caller, and an unfinished
 * record takes its carried cell along.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "board/GameBoardActionArray.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameItemData.h"

namespace {

using Record = GameBoardActionDataSet;
using Type = GameItemActionType;

// A frame count as given to create, with the count and the timed flag the record must then have.
struct CountdownCase {
    float frames;
    int32_t expectedFrames;
    bool expectedTimed;
};

class RecordCountdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(RecordCountdown, NegativeMeansNoTimeoutAndTimedMeansRealCountdown) {
    const CountdownCase& c = GetParam();
    std::unique_ptr<Record> record(Record::create(Type::Score, c.frames));
    EXPECT_EQ(record->frames, c.expectedFrames);
    EXPECT_EQ(record->timed, c.expectedTimed);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, RecordCountdown,
    ::testing::Values(CountdownCase{-1.0f, 100000, false}, CountdownCase{-0.5f, 100000, false},
                      CountdownCase{0.0f, 0, true}, CountdownCase{12.9f, 12, true},
                      CountdownCase{99998.0f, 99998, true}, CountdownCase{99999.0f, 99999, false},
                      CountdownCase{100000.0f, 100000, false}, CountdownCase{1e12f, INT32_MAX, false}));

// Unlike the other variants, the one taking an array of two cells does not turn a negative count
// into 100000. The -3 stays and even counts as timed, so a caller wanting no timeout has to pass
// the large number itself.
TEST(ActionRecord, PairVariantTakesTheCountAsItIs) {
    IntCoord a{1, 2}, b{3, 4};
    std::unique_ptr<Record> negative(
        Record::create(Type::FallingUpDown, -3.0f, std::array<IntCoord, 2>{a, b}));
    EXPECT_EQ(negative->frames, -3);
    EXPECT_TRUE(negative->timed);
    EXPECT_EQ(negative->from, a);
    EXPECT_EQ(negative->to, b);
    std::unique_ptr<Record> endless(
        Record::create(Type::FallingUpDown, 100000.0f, std::array<IntCoord, 2>{a, b}));
    EXPECT_FALSE(endless->timed);
}

// The first cell becomes from, whatever the length. With three cells the second is not taken as
// to, because a longer list is no longer a pair. The variant without a frame count follows the
// same rule and has no timeout.
TEST(ActionRecord, CoordinateListSetsToOnlyForExactlyTwo) {
    IntCoord a{1, 2}, b{3, 4}, c{5, 6};
    struct Case {
        std::vector<IntCoord> coords;
        IntCoord from, to;
    } cases[] = {
        {{}, IntCoord::NPOS, IntCoord::NPOS},
        {{a}, a, IntCoord::NPOS},
        {{a, b}, a, b},
        {{a, b, c}, a, IntCoord::NPOS},
    };
    for (const Case& k : cases) {
        std::unique_ptr<Record> record(Record::create(Type::DyeFloor, 5.0f, k.coords));
        EXPECT_EQ(record->from, k.from) << k.coords.size();
        EXPECT_EQ(record->to, k.to) << k.coords.size();
        std::unique_ptr<Record> endless(Record::create(Type::DyeFloor, k.coords));
        EXPECT_EQ(endless->frames, 100000);
        EXPECT_FALSE(endless->timed);
        EXPECT_EQ(endless->to, k.to);
    }
}

// The numbers are read in pairs, row first. Any other length, the empty list included, gives a
// null record that callers have to check for.
TEST(ActionRecord, NumberListNeedsTwoOrFourRowColumnNumbers) {
    std::unique_ptr<Record> two(Record::create(Type::DyeFloor, 1.0f, std::vector<int>{2, 5}));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->from.row, 2);
    EXPECT_EQ(two->from.column, 5);
    EXPECT_EQ(two->to, IntCoord::NPOS);

    std::unique_ptr<Record> four(Record::create(Type::DyeFloor, 1.0f, std::vector<int>{2, 5, 7, 1}));
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->to, (IntCoord{7, 1}));

    for (const std::vector<int>& odd : {std::vector<int>{}, {1}, {1, 2, 3}, {1, 2, 3, 4, 5}})
        EXPECT_EQ(Record::create(Type::DyeFloor, 1.0f, odd), nullptr) << odd.size();
}

// Code that plays records relies on these starting values, above all on the state New, which keeps
// a record from being played until it is started.
TEST(ActionRecord, StartsNewWithEveryFieldEmpty) {
    std::unique_ptr<Record> record(Record::create(Type::BombSpecialWrapWrap, 20.0f));
    EXPECT_EQ(record->type, Type::BombSpecialWrapWrap);
    EXPECT_EQ(record->state, Record::New);
    EXPECT_TRUE(record->status.empty());
    EXPECT_EQ(record->factor, 0.0f);
    EXPECT_EQ(record->value, 0);
    EXPECT_EQ(record->item, nullptr);
    EXPECT_EQ(record->sprite, nullptr);
    EXPECT_FALSE(record->callback);
    EXPECT_FALSE(record->keepBoard || record->broken || record->flagA || record->flagB);
}

TEST(ActionRecord, StatusIsComparedAsAWholeWord) {
    std::unique_ptr<Record> record(Record::create(Type::DyeFloor, -1.0f));
    record->status = "over";
    EXPECT_TRUE(record->isStatus("over"));
    EXPECT_FALSE(record->isStatus("Over"));
    EXPECT_FALSE(record->isStatus("ove"));
    record->status = "overt";
    EXPECT_FALSE(record->isStatus("over"));
}

// Deleting a record also deletes the item it carries. takeItem hands the item over and clears the
// pointer, so the later delete leaves it to its new owner.
TEST(ActionRecord, CarriedCellGoesWithARecordThatNeverFinished) {
    // Runs under the leak checker: the carried cell must not outlive the record.
    Record* record = Record::create(Type::ConveyorFloor, -1.0f);
    record->item = GameItemData::create();
    delete record;

    Record* taken = Record::create(Type::Lift, -1.0f);
    taken->item = GameItemData::create();
    std::unique_ptr<GameItemData> item(taken->takeItem());
    EXPECT_EQ(taken->item, nullptr);
    delete taken;
    EXPECT_NE(item, nullptr);
}

// ---- the six lists ----

class ActionArrayTest : public ::testing::Test {
protected:
    // The array takes ownership, so the returned pointer is only good until the record is erased,
    // replaced or cleared. The record has one frame and is still in state New.
    Record* add(int list, Type type = Type::Score) {
        Record* record = Record::create(type, 1.0f);
        actions.append(list, record);
        return record;
    }
    GameBoardActionArray actions;
};

TEST_F(ActionArrayTest, EraseFindsTheRecordInAnyList) {
    for (int list = 0; list < GameBoardActionArray::LIST_COUNT; ++list) {
        Record* kept = add(list);
        Record* doomed = add(list);
        uint64_t before = actions.removals();
        EXPECT_TRUE(actions.erase(doomed)) << list;
        // One erase raises the counter by exactly one. Passes and the removal log are measured by
        // this counter.
        EXPECT_EQ(actions.removals(), before + 1);
        EXPECT_EQ(actions.list(list).size(), 1u);
        // The neighbour must still be found after the other record has left its list.
        EXPECT_EQ(actions.listOf(kept), list);
    }
}

TEST_F(ActionArrayTest, EraseOfARecordNoListHoldsLeavesItAlone) {
    add(GameBoardActionArray::Main);
    // Held by the test, because a record that no list holds is neither found nor deleted by erase.
    // The value is read afterwards to show that it still lives.
    std::unique_ptr<Record> stray(Record::create(Type::Score, 1.0f));
    stray->value = 7;
    EXPECT_FALSE(actions.erase(stray.get()));
    EXPECT_FALSE(actions.erase(nullptr));
    EXPECT_EQ(stray->value, 7);  // still alive
    EXPECT_EQ(actions.size(), 1u);
}

TEST_F(ActionArrayTest, ReplaceKeepsThePlayingPosition) {
    Record* a = add(GameBoardActionArray::Swap, Type::SwapItem);
    Record* b = add(GameBoardActionArray::Swap, Type::SwapItemFun);
    Record* c = add(GameBoardActionArray::Swap, Type::SwapItem);
    Record* d = Record::create(Type::SwapItemFailed, 6.0f);
    // The new record takes the place of the old one in the middle and now belongs to the array, so
    // the test does not delete it.
    EXPECT_TRUE(actions.replace(b, d));
    EXPECT_EQ(actions.snapshot(GameBoardActionArray::Swap), (std::vector<Record*>{a, d, c}));

    std::unique_ptr<Record> stray(Record::create(Type::Score, 1.0f));
    std::unique_ptr<Record> fresh(Record::create(Type::Score, 1.0f));
    // When the old record is not found the new one is not taken over either, and both remain with
    // the caller.
    EXPECT_FALSE(actions.replace(stray.get(), fresh.get()));
    EXPECT_EQ(actions.snapshot(GameBoardActionArray::Swap), (std::vector<Record*>{a, d, c}));
}

// Adds 300 records spread over the lists and erases 100 of them on the way, so lookups run against
// lists whose positions keep shifting. The 200 left must each be reported in the list that really
// holds them.
TEST_F(ActionArrayTest, ManyRecordsComeAndGoAndEachIsFoundInItsList) {
    std::vector<Record*> held;
    for (int n = 0; n < 300; ++n) {
        held.push_back(add(n % GameBoardActionArray::LIST_COUNT));
        // Every third record goes again, from the middle of the lists.
        if (n % 3 == 2) {
            // The index is taken before the erase on the next line and is the same there, so both
            // sides lose the same record.
            ASSERT_TRUE(actions.erase(held[held.size() / 2]));
            held.erase(held.begin() + static_cast<long>(held.size() / 2));
        }
    }
    for (Record* record : held) {
        int list = actions.listOf(record);
        ASSERT_GE(list, 0);
        EXPECT_NE(std::find(actions.list(list).begin(), actions.list(list).end(), record),
                  actions.list(list).end());
    }
    EXPECT_EQ(actions.size(), held.size());
}

TEST_F(ActionArrayTest, ARecordPutOnAListDirectlyIsStillFound) {
    Record* first = add(GameBoardActionArray::Main);
    Record* direct = Record::create(Type::Score, 1.0f);
    // Goes past append, so the array was not told of the record. Lookup and erase must find it all
    // the same, by what the lists really contain.
    actions.list(GameBoardActionArray::Booster).push_back(direct);
    EXPECT_EQ(actions.listOf(direct), GameBoardActionArray::Booster);
    EXPECT_EQ(actions.listOf(first), GameBoardActionArray::Main);
    EXPECT_TRUE(actions.erase(direct));
    EXPECT_FALSE(actions.contains(direct));
    EXPECT_EQ(actions.size(), 1u);
}

// The snapshot is a copy, which lets a caller walk it while the list itself grows.
TEST_F(ActionArrayTest, SnapshotDoesNotSeeLaterAppends) {
    Record* first = add(GameBoardActionArray::Falling);
    std::vector<Record*> pass = actions.snapshot(GameBoardActionArray::Falling);
    add(GameBoardActionArray::Falling);
    EXPECT_EQ(pass, std::vector<Record*>{first});
    EXPECT_EQ(actions.list(GameBoardActionArray::Falling).size(), 2u);
}

TEST_F(ActionArrayTest, APassSeesItsListAsItStoodAndNestedPassesKeepTheirOwn) {
    Record* first = add(GameBoardActionArray::Main);
    Record* second = add(GameBoardActionArray::Main);
    Record* falling = add(GameBoardActionArray::Falling);
    std::vector<Record*> outer;
    std::vector<Record*> inner;
    for (Record* record : GameBoardActionArray::Pass(actions, GameBoardActionArray::Main)) {
        outer.push_back(record);
        // Appending during the walk may move the list's storage, so the pass has to walk its own
        // copy.
        add(GameBoardActionArray::Main);
        for (Record* nested : GameBoardActionArray::Pass(actions, GameBoardActionArray::Falling))
            inner.push_back(nested);
    }
    EXPECT_EQ(outer, (std::vector<Record*>{first, second}));
    EXPECT_EQ(inner, (std::vector<Record*>{falling, falling}));
    // Two records from the start and one added in each of the two rounds make four. A new pass
    // sees them all.
    EXPECT_EQ(GameBoardActionArray::Pass(actions, GameBoardActionArray::Main).size(), 4u);
}

// Appends do not count as a change, since the pointers the pass holds stay good. A removal from
// any list does, even from one the pass does not walk, because the array keeps one counter for all
// lists.
TEST_F(ActionArrayTest, APassIsUnchangedUntilARecordLeavesAList) {
    Record* kept = add(GameBoardActionArray::Main);
    Record* other = add(GameBoardActionArray::Destroy);
    const GameBoardActionArray::Pass pass(actions, GameBoardActionArray::Main);
    add(GameBoardActionArray::Main);
    EXPECT_TRUE(pass.unchanged());
    actions.erase(other);
    EXPECT_FALSE(pass.unchanged());
    EXPECT_EQ(actions.listOf(kept), GameBoardActionArray::Main);
}

// Lets a caller who noted the counter ask later which records have gone. The pointers handed out
// belong to deleted records and may be compared but not followed.
TEST_F(ActionArrayTest, TheRemovalLogNamesTheRecordsTakenAwaySinceACount) {
    Record* a = add(GameBoardActionArray::Main);
    Record* b = add(GameBoardActionArray::Special);
    Record* c = add(GameBoardActionArray::Falling);
    const uint64_t start = actions.removals();
    actions.erase(b);
    // A replacement logs the record that went, not the one that came.
    actions.replace(c, Record::create(Type::Score, 1.0f));
    std::vector<const Record*> seen;
    auto note = [&seen](const Record* record) { seen.push_back(record); };
    ASSERT_TRUE(actions.removedSince(start, note));
    EXPECT_EQ(seen, (std::vector<const Record*>{b, c}));
    seen.clear();
    actions.clear();
    // The erase and the replace account for the first two removals. From there on the log holds
    // the two records that clear took, a and the replacement of c. Their order is not fixed here,
    // hence the search.
    ASSERT_TRUE(actions.removedSince(start + 2, note));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NE(std::find(seen.begin(), seen.end(), a), seen.end());
    // Far enough back the log has been written over.
    for (int n = 0; n < 300; ++n) actions.erase(add(GameBoardActionArray::Main));
    // By now 304 records have gone since start: two, then two by clear, then 300. When the log no
    // longer reaches back that far it answers false, and the caller has to assume that anything
    // may be gone.
    EXPECT_FALSE(actions.removedSince(start, note));
}

// The items hung on the records have to go as well, which a leak checker would notice.
TEST_F(ActionArrayTest, ClearDeletesEveryRecordOfEveryList) {
    for (int list = 0; list < GameBoardActionArray::LIST_COUNT; ++list)
        add(list)->item = GameItemData::create();
    EXPECT_EQ(actions.size(), 6u);
    actions.clear();
    EXPECT_TRUE(actions.empty());
}

// Three records show the three ways through play. The first has 0 frames, gets its step and drops
// to -1, and is erased on the next play without another step. The waiting one is New and is passed
// over. The last erases itself inside its own step, after which play must not touch it again.
TEST_F(ActionArrayTest, PlayCountsDownStepsAndErasesDoneRecords) {
    Record* once = add(GameBoardActionArray::Destroy);
    once->frames = 0;
    once->state = Record::Running;
    Record* waiting = add(GameBoardActionArray::Destroy);
    waiting->state = Record::New;
    Record* self = add(GameBoardActionArray::Destroy);
    self->state = Record::Running;
    self->frames = 50;
    std::vector<Record*> stepped;
    GameBoardActionArray::Player player;
    player.step = [&](Record* r) {
        stepped.push_back(r);
        if (r == self) actions.erase(r);
    };
    actions.play(GameBoardActionArray::Destroy, player);
    // Compares addresses only, since self has been deleted by now.
    EXPECT_EQ(stepped, (std::vector<Record*>{once, self}));
    EXPECT_EQ(once->frames, -1);
    EXPECT_FALSE(actions.contains(self));
    actions.play(GameBoardActionArray::Destroy, player);
    EXPECT_FALSE(actions.contains(once));
    EXPECT_TRUE(actions.contains(waiting));
    EXPECT_EQ(stepped.size(), 2u);  // a record whose countdown ran out gets no further step
}

// With timedOnly set, a record without a timeout keeps its 100000 frames however long it plays,
// but still gets its step each time.
TEST_F(ActionArrayTest, PlayOnTheBoosterListCountsDownOnlyTimedRecords) {
    Record* timed = Record::create(Type::PropsCross, 30.0f);
    Record* endless = Record::create(Type::PropSwap, 100000.0f);
    for (Record* r : {timed, endless}) {
        r->state = Record::Running;
        actions.append(GameBoardActionArray::Booster, r);
    }
    int steps = 0;
    GameBoardActionArray::Player player;
    player.step = [&](Record*) { ++steps; };
    player.timedOnly = true;
    actions.play(GameBoardActionArray::Booster, player);
    EXPECT_EQ(timed->frames, 29);
    EXPECT_EQ(endless->frames, 100000);
    EXPECT_EQ(steps, 2);
}

TEST_F(ActionArrayTest, PlayKeepsADoneRecordWhenAsked) {
    Record* kept = add(GameBoardActionArray::Main);
    kept->state = Record::Done;
    GameBoardActionArray::Player player;
    // The answer false means the record is to stay. A player without this callback erases records
    // that are Done, as the second play shows.
    player.onDone = [](Record*) { return false; };
    actions.play(GameBoardActionArray::Main, player);
    EXPECT_TRUE(actions.contains(kept));
    actions.play(GameBoardActionArray::Main, GameBoardActionArray::Player());
    EXPECT_FALSE(actions.contains(kept));
}

}  // namespace
