/*
 * Checks that every board record type listed in RECORD_TYPES has exactly one player on each list
 * it goes to, and that the look-up in RecordPlayers agrees with the players themselves. playersOf
 * gathers the candidates: the step players of STEP_PLAYERS, which answer with an entry, and the
 * floor, cover, swap state and booster state, which are asked directly. The later tests compare
 * RecordPlayers::find with the same sources and look at how the entries start. The last one fills
 * a RecordSteps::Table of its own and needs no player. No board is put on stage for any of this.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/GameBoardActionArray.h"
#include "board/GameItemActionType.h"
#include "turn/SwapState.h"
#include "turn/UsePropState.h"
#include "view/BoardViewAction.h"
#include "view/BoardViewBlocker.h"
#include "view/BoardViewCover.h"
#include "view/BoardViewFloor.h"
#include "view/BoardViewPass.h"
#include "view/BoardViewSpecial.h"
#include "view/RecordPlayers.h"
#include "view/RecordSteps.h"

namespace {

using List = GameBoardActionArray::ListId;
using T = GameItemActionType;
using Entry = RecordSteps::Entry;

// Every record type with the list (or lists) it is appended to, written out
// from the record type table independently of the code.
const std::vector<std::pair<int, std::vector<List>>> RECORD_TYPES = {
    {1, {List::Swap}},     {2, {List::Swap}},     {3, {List::Swap}},     {4, {List::Main}},
    {5, {List::Booster}},  {6, {List::Booster}},  {7, {List::Booster}},  {8, {List::Booster}},
    {9, {List::Booster}},  {11, {List::Booster}}, {12, {List::Booster}}, {13, {List::Booster}},
    {14, {List::Booster}}, {15, {List::Booster}}, {16, {List::Booster}}, {18, {List::Destroy}},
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

// The players that step records: each gives the type's entry or null.
using EntryOf = const Entry* (*)(GameItemActionType);
// Ties a step player to one list. A class that serves several lists has a row for each, with a
// different entry function, so the name alone does not identify a row; it only goes into failure
// messages.
struct StepPlayer {
    const char* name;
    List list;
    EntryOf entry;
};
const std::vector<StepPlayer> STEP_PLAYERS = {
    {"blocker", List::Main, &BoardViewBlocker::mainEntry},
    {"special", List::Main, &BoardViewSpecial::mainEntry},
    {"action", List::Main, &BoardViewAction::actionEntry},
    {"special", List::Special, &BoardViewSpecial::specialEntry},
    {"blocker", List::Destroy, &BoardViewBlocker::destroyEntry},
    {"special", List::Destroy, &BoardViewSpecial::destroyEntry},
    {"pass", List::Falling, &BoardViewPass::entryFor},
};

// The names of every player that takes up records of the type on the list.
std::vector<std::string> playersOf(List list, T type) {
    std::vector<std::string> players;
    // The entry functions take no list, so the row's list is compared as well; without that, a
    // type of one list could be credited to a player of another.
    for (const StepPlayer& player : STEP_PLAYERS)
        if (player.list == list && player.entry(type)) players.push_back(player.name);
    // These four have no row in the table, so each is asked through its own function and only for
    // the list it serves. Main thus has four candidates in all: blocker, special, action and
    // floor.
    if (list == List::Main && BoardViewFloor::playerFor(type)) players.push_back("floor");
    if (list == List::Destroy && BoardViewCover::playerFor(type)) players.push_back("cover");
    if (list == List::Swap && SwapState::playsRecord(type)) players.push_back("swap state");
    if (list == List::Booster && UsePropState::displays(type)) players.push_back("booster state");
    return players;
}

std::string joined(const std::vector<std::string>& names) {
    // The separator goes in only once something has been added, so "floor" and "action" give
    // "floor, action", and no names give an empty text.
    std::string all;
    for (const std::string& name : names) all += (all.empty() ? "" : ", ") + name;
    return all;
}

}  // namespace

TEST(RecordPlayers, EveryRecordTypeIsPlayedOnItsListByOnePlayer) {
    for (const auto& [type, lists] : RECORD_TYPES) {
        // Type 43 sits on two lists and is checked once for each; a player on Main does not make
        // up for a missing one on Booster.
        for (List list : lists) {
            const std::vector<std::string> players = playersOf(list, static_cast<T>(type));
            // A count of 0 means that nobody would play the record, 2 or more that it would be
            // played more than once.
            EXPECT_EQ(players.size(), 1u)
                << "type " << type << " on list " << list << " played by [" << joined(players) << "]";
        }
    }
}

TEST(RecordPlayers, TheListLookUpFindsThePlayerOfEachTypeAndNothingElse) {
    for (List list : {List::Main, List::Destroy}) {
        // The range starts below zero and runs past 93, the highest type in RECORD_TYPES, so
        // numbers without any record type are tried as well.
        for (int number = -2; number < 200; ++number) {
            const auto type = static_cast<T>(number);
            RecordPlayers::Function function =
                list == List::Main ? BoardViewFloor::playerFor(type) : BoardViewCover::playerFor(type);
            const Entry* entry = nullptr;
            for (const StepPlayer& player : STEP_PLAYERS)
                if (player.list == list && player.entry(type)) entry = player.entry(type);
            const RecordPlayers::Player found = RecordPlayers::find(list, type);
            // A negative number must give no function, whatever the floor or the cover answers for
            // it.
            EXPECT_EQ(found.function, number < 0 ? nullptr : function)
                << "list " << list << " type " << number;
            // A function takes precedence: where there is one, the entry has to be null, so a
            // found player carries at most one of the two.
            EXPECT_EQ(found.entry, number < 0 || function ? nullptr : entry)
                << "list " << list << " type " << number;
        }
    }
    for (List list : {List::Special, List::Swap, List::Booster, List::Falling}) {
        const RecordPlayers::Player found = RecordPlayers::find(list, T::Score);
        EXPECT_TRUE(!found.function && !found.entry) << "list " << list;
    }
}

TEST(RecordPlayers, OnlyTheFurballHitsAreLeftToTheLogic) {
    std::vector<int> logicOnly;
    for (int type = 0; type < 200; ++type) {
        for (const StepPlayer& player : STEP_PLAYERS) {
            const Entry* entry = player.entry(static_cast<T>(type));
            // A type is added once for each player whose entry says LogicOnly, so the comparison
            // with {49, 51} also fails if two players mark the same type.
            if (entry && entry->start == RecordSteps::Start::LogicOnly) logicOnly.push_back(type);
        }
    }
    EXPECT_EQ(logicOnly, (std::vector<int>{49, 51}));
}

TEST(RecordPlayers, FallingRecordsKeepTheStateOfTheirExecutor) {
    for (int type = 0; type < 200; ++type) {
        const Entry* entry = BoardViewPass::entryFor(static_cast<T>(type));
        // Types without a falling entry are passed over; only those the pass player takes up are
        // held to the two kinds of start.
        if (!entry) continue;
        EXPECT_TRUE(entry->start == RecordSteps::Start::EmptyWord ||
                    entry->start == RecordSteps::Start::OnWord)
            << "falling type " << type;
    }
}

TEST(RecordSteps, ATableGivesTheEntryPutForItsTypeAndNothingElse) {
    RecordSteps::Table table;
    table.put(T::Score, Entry{RecordSteps::Start::New, {RecordSteps::word(1, "first")}});
    table.put(T::Banger, Entry{RecordSteps::Start::OnWord, {}, "Pass"});
    // The second put for Score replaces the first, so the start and the word read below come from
    // this entry.
    table.put(T::Score, Entry{RecordSteps::Start::NewThenZero, {RecordSteps::word(2, "second")}});
    // A put under a negative type must not become findable, which the look-up of -3 below
    // confirms.
    table.put(static_cast<T>(-3), Entry{});
    ASSERT_NE(table.find(T::Score), nullptr);
    EXPECT_EQ(table.find(T::Score)->start, RecordSteps::Start::NewThenZero);
    EXPECT_STREQ(table.find(T::Score)->steps.at(0).word, "second");
    ASSERT_NE(table.find(T::Banger), nullptr);
    EXPECT_STREQ(table.find(T::Banger)->trigger, "Pass");
    // The numbers lie below zero, within the range of record types and far above it; none may
    // yield an entry, not even a default one.
    for (int type : {-3, -1, 0, 40, 42, 91, 93, 1000})
        EXPECT_EQ(table.find(static_cast<T>(type)), nullptr) << "type " << type;
}
