#pragma once

#include "board/GameItemActionType.h"
#include "view/RecordSteps.h"

class GameBoardActionDataSet;
class GameBoardView;

// The view side of the logic's falling list. The falling executor calls the
// walk first in each of its frames and moves the records' states itself; the
// view keys on the status word: a fall hands the cells' sprites on once, and
// the combinations played on the list exchange the two main sprites on each "Pass".
class BoardViewPass {
public:
    static void runAllAction(GameBoardView* view);
    static void runGameItemActionPass(GameBoardView* view, GameBoardActionDataSet* record);
    // When a falling-list record's steps come; null for a type the list does not play.
    static const RecordSteps::Entry* entryFor(GameItemActionType type);

private:
    static void fallStraight(GameBoardView* view, GameBoardActionDataSet* record);
    static void fallSideways(GameBoardView* view, GameBoardActionDataSet* record);
    // A new piece (first cell) or one out of a pass (second cell) starts inside its cell's clip.
    static void fallIntoClip(GameBoardView* view, GameBoardActionDataSet* record);
    static void exchangeMain(GameBoardView* view, GameBoardActionDataSet* record);
    static void handOverFall(GameBoardView* view, GameBoardActionDataSet* record);
};
