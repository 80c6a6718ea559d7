/*
 * Finds the player for a record's list and type, and plays the record with it. Two tables, one for
 * the main list and one for the destroy list, are filled on first use by asking the board's
 * players about each type number. play then calls the function found or hands the steps to the
 * view's clock.
 */
#include "view/RecordPlayers.h"

#include <vector>

#include "board/GameBoardActionArray.h"
#include "board/GameBoardActionDataSet.h"
#include "view/BoardViewAction.h"
#include "view/BoardViewBlocker.h"
#include "view/BoardViewCover.h"
#include "view/BoardViewFloor.h"
#include "view/BoardViewSpecial.h"
#include "view/GameBoardView.h"

namespace {

using Player = RecordPlayers::Player;
using EntryOf = const RecordSteps::Entry* (*)(GameItemActionType);

// Above every record type number.
constexpr int TYPES = 128;
// Numbers 0 to 127 have a slot. gather also asks about numbers that no type uses, so the functions
// it calls must accept them.
static_assert(static_cast<int>(GameItemActionType::Lift) < TYPES, "a record type beyond the players' table");

// By type number: the function player when there is one, else the first player with steps.
std::vector<Player> gather(RecordPlayers::Function (*functionOf)(GameItemActionType),
                           std::initializer_list<EntryOf> entriesOf) {
    std::vector<Player> players(TYPES);
    for (int number = 0; number < TYPES; ++number) {
        const auto type = static_cast<GameItemActionType>(number);
        Player& player = players[static_cast<size_t>(number)];
        player.function = functionOf(type);
        for (EntryOf entryOf : entriesOf)
            if (!player.function && !player.entry) player.entry = entryOf(type);
    }
    return players;
}

const std::vector<Player>* playersOf(int list) {
    // The order in the braces is the priority when several players have an entry for a type. The
    // table keeps the entry pointers for the rest of the run, so the entries must not move once it
    // is built.
    static const std::vector<Player> MAIN =
        gather(&BoardViewFloor::playerFor,
               {&BoardViewBlocker::mainEntry, &BoardViewSpecial::mainEntry, &BoardViewAction::actionEntry});
    static const std::vector<Player> DESTROY = gather(
        &BoardViewCover::playerFor, {&BoardViewBlocker::destroyEntry, &BoardViewSpecial::destroyEntry});
    if (list == GameBoardActionArray::Main) return &MAIN;
    if (list == GameBoardActionArray::Destroy) return &DESTROY;
    return nullptr;
}

}  // namespace

RecordPlayers::Player RecordPlayers::find(int list, GameItemActionType type) {
    const std::vector<Player>* players = playersOf(list);
    const int number = static_cast<int>(type);
    if (!players || number < 0 || number >= TYPES) return Player();
    return (*players)[static_cast<size_t>(number)];
}

bool RecordPlayers::play(GameBoardView* view, int list, GameBoardActionDataSet* record) {
    if (!view || !record) return false;
    const Player player = find(list, record->type);
    if (player.function) {
        player.function(view, record);
        return true;
    }
    // A LogicOnly entry still fills the slot, so no later player is asked for that type.
    if (!player.entry || player.entry->start == RecordSteps::Start::LogicOnly) return false;
    view->getClock().play(*player.entry, record);
    // True means that a player was found, not that steps ran: the clock may pass over a record,
    // such as one already Running under a New entry.
    return true;
}
