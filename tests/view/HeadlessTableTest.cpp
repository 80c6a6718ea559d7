/*
 * Checks a lookup table of record steps against a separate list of which record types belong on
 * which board list. HeadlessTable::find gives an entry or null for a list and a type, while three
 * view classes play further types on Main, Destroy and Special. The first test demands exactly one
 * of these two routes for each pair in RECORD_TYPES; the others walk HeadlessTable::entries() and
 * check the lookup and the way entries start.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/GameBoardActionArray.h"
#include "board/GameItemActionType.h"
#include "view/BoardViewCover.h"
#include "view/BoardViewFloor.h"
#include "view/BoardViewSpecial.h"
#include "view/HeadlessTable.h"

namespace {

using List = GameBoardActionArray::ListId;

// Every record type with the list (or lists) it is appended to, written out
// from the record type table independently of the code. The booster records
// 5 to 16 are played by the booster state's own display step.
const std::vector<std::pair<int, std::vector<List>>> RECORD_TYPES = {
    {1, {List::Swap}},     {2, {List::Swap}},     {3, {List::Swap}},     {4, {List::Main}},
    {18, {List::Destroy}},
    {19, {List::Special}}, {20, {List::Special}}, {21, {List::Special}}, {22, {List::Special}},
    {23, {List::Destroy}}, {24, {List::Special}}, {25, {List::Special}}, {26, {List::Special}},
    {27, {List::Special}}, {28, {List::Special}}, {29, {List::Special}}, {30, {List::Destroy}},
    {31, {List::Destroy}}, {32, {List::Special}}, {33, {List::Main}},    {34, {List::Special}},
    {35, {List::Falling}}, {36, {List::Falling}}, {37, {List::Falling}}, {38, {List::Falling}},
    {39, {List::Destroy}}, {40, {List::Destroy}}, {41, {List::Main}},    {43, {List::Main, List::Booster}},
    {44, {List::Destroy}}, {45, {List::Main}},    {46, {List::Main}},    {47, {List::Main}},
    {48, {List::Destroy}}, {49, {List::Main}},    {51, {List::Main}},    {52, {List::Destroy}},
    {55, {List::Main}},    {57, {List::Main}},    {58, {List::Main}},    {59, {List::Special}},
    {60, {List::Special}}, {61, {List::Special}}, {62, {List::Special}}, {63, {List::Special}},
    {64, {List::Special}}, {65, {List::Main}},    {66, {List::Main}},    {67, {List::Main}},
    {68, {List::Main}},    {69, {List::Destroy}}, {70, {List::Destroy}}, {71, {List::Destroy}},
    {72, {List::Destroy}}, {73, {List::Main}},    {74, {List::Destroy}}, {75, {List::Main}},
    {76, {List::Destroy}}, {77, {List::Main}},    {78, {List::Destroy}}, {79, {List::Main}},
    {80, {List::Destroy}}, {81, {List::Main}},    {82, {List::Main}},    {83, {List::Main}},
    {84, {List::Main}},    {85, {List::Main}},    {86, {List::Main}},    {87, {List::Main}},
    {88, {List::Main}},    {89, {List::Main}},    {90, {List::Main}},    {91, {List::Main}},
    {92, {List::Main}},    {93, {List::Main}},
};

}  // namespace

namespace {

// Types with a record player of their own on that list.
bool playedOutsideTheTable(List list, GameItemActionType type) {
    // Swap, Falling and Booster have no view class here and fall through to false, so their
    // records can satisfy the first test by a table entry alone.
    if (list == List::Main) return BoardViewFloor::playerFor(type) != nullptr;
    if (list == List::Destroy) return BoardViewCover::playerFor(type) != nullptr;
    // The special list's records have steps of their own.
    if (list == List::Special) return BoardViewSpecial::specialEntry(type) != nullptr;
    return false;
}

}  // namespace

TEST(HeadlessTable, EveryRecordTypeIsPlayedOnItsListOrMarkedForTheLogic) {
    for (const auto& [type, lists] : RECORD_TYPES) {
        // Type 43 comes through twice, for Main and for Booster, and needs a player on both.
        for (List list : lists) {
            const auto t = static_cast<GameItemActionType>(type);
            const RecordSteps::Entry* entry = HeadlessTable::find(list, t);
            EXPECT_TRUE(entry || playedOutsideTheTable(list, t))
                << "type " << type << " on list " << list << " has no player";
            // With the check above this makes an exclusive or: a type given to a view class has to
            // leave the table, or it fails here.
            EXPECT_FALSE(entry && playedOutsideTheTable(list, t)) << "type " << type << " is played twice";
        }
    }
}

TEST(HeadlessTable, LookUpGivesTheEntryOfItsListAndTypeAndNothingElse) {
    const HeadlessTable::Map& map = HeadlessTable::entries();
    // Both ranges overshoot on purpose: lists from -1 to LIST_COUNT, types from -2 to 199 around
    // the 1 to 93 of RECORD_TYPES. A key the map lacks must give null.
    for (int list = -1; list <= GameBoardActionArray::LIST_COUNT; ++list) {
        for (int type = -2; type < 200; ++type) {
            auto found = map.find({list, static_cast<GameItemActionType>(type)});
            const RecordSteps::Entry* expected = found == map.end() ? nullptr : &found->second;
            // Addresses are compared, not contents, so find has to return the map's own entry; a
            // copy would fail.
            EXPECT_EQ(HeadlessTable::find(list, static_cast<GameItemActionType>(type)), expected)
                << "list " << list << " type " << type;
        }
    }
}

TEST(HeadlessTable, OnlyTheNeverStartedMarkersAreLeftToTheLogic) {
    std::vector<int> logicOnly;
    for (const auto& [key, entry] : HeadlessTable::entries()) {
        if (entry.start == RecordSteps::Start::LogicOnly) logicOnly.push_back(static_cast<int>(key.second));
    }
    // The comparison depends on order, so entries() has to yield 49 before 51. The list half of
    // the key is dropped, so a type marked on two lists would appear twice and fail.
    EXPECT_EQ(logicOnly, (std::vector<int>{49, 51}));
}

TEST(HeadlessTable, FallingRecordsKeepTheStateOfTheirExecutor) {
    for (const auto& [key, entry] : HeadlessTable::entries()) {
        if (key.first != List::Falling) continue;
        // Any other start kind, LogicOnly included, fails. A table with no Falling entries would
        // pass this loop, but the first test already demands them for types 35 to 38.
        EXPECT_TRUE(entry.start == RecordSteps::Start::EmptyWord ||
                    entry.start == RecordSteps::Start::OnWord)
            << "falling type " << static_cast<int>(key.second);
    }
}
