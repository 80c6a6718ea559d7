#pragma once

#include "board/GameItemActionType.h"
#include "view/RecordSteps.h"

class GameBoardActionDataSet;
class GameBoardView;

// The player of each record type on the main and destroy lists, gathered once from the players
// of every kind (floors, covers, blockers, specials, the main list's own records), so that the
// per-frame walks find a record's player with one look-up.
class RecordPlayers {
public:
    using Function = void (*)(GameBoardView* view, GameBoardActionDataSet* record);
    // A player plays by a function of its own or by steps on the frame clock; both null for none.
    struct Player {
        Function function = nullptr;
        const RecordSteps::Entry* entry = nullptr;
    };

    // The player of the type on that list (main or destroy).
    static Player find(int list, GameItemActionType type);
    // Plays the record with its list's player; false when none plays it or only the logic does.
    static bool play(GameBoardView* view, int list, GameBoardActionDataSet* record);
};
