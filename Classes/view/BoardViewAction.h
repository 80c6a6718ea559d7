#pragma once

#include "board/GameItemActionType.h"
#include "view/RecordSteps.h"

class GameBoardActionDataSet;
class GameBoardView;

// The view side of the logic's main action list. Each frame the walk starts
// the records made since the last one, and the records' animations report
// back through their status words; the view never erases a record.
class BoardViewAction {
public:
    // Once per frame, after the logic's update and the cell sync.
    static void runAllAction(GameBoardView* view);
    // Plays one record with the player of its type (RecordPlayers): floors, blockers, specials,
    // or the list's own records below.
    static void runGameItemAction(GameBoardView* view, GameBoardActionDataSet* record);
    // The steps of the list's own records (score, reshuffle flight, worm holes, add-step fly,
    // back, board scroll); null for other types.
    static const RecordSteps::Entry* actionEntry(GameItemActionType type);
    // A reshuffled piece flies from the first cell to the second; for the booster
    // state the record is marked done on landing, otherwise it reads "over".
    static void runGameItemActionPassRefreshItemFlying(GameBoardView* view, GameBoardActionDataSet* record,
                                                       bool forBooster);
    // Both worm holes play their swap; they hand the sprites of the two cells over themselves.
    static void runGameItemActionWormHoleSwap(GameBoardView* view, GameBoardActionDataSet* record);
};
