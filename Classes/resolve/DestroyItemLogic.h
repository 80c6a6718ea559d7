#pragma once

#include "board/IntCoord.h"

class GameBoardActionDataSet;
class GameBoardLogic;
class GameBoardView;

// Destruction of marked cells: the decision counts and hands out a record
// per marked item; the executor plays the destroy list on both sides.
class DestroyItemLogic {
public:
    // True when something was destroyed or is still being destroyed.
    static bool update(GameBoardLogic* logic);
    // The number of marked cells seen.
    static int _destroyDecision(GameBoardLogic* logic);
    // True when the destroy list was not empty.
    static bool _destroyExecutor(GameBoardLogic* logic);
    static void runLogicAction(GameBoardLogic* logic, GameBoardActionDataSet* record);
    // The view may be null: the records then start and end without sprites.
    static void runViewAction(GameBoardView* view, GameBoardActionDataSet* record);
    // The battery rule for an item removed at c.
    static void chargeBattery(GameBoardLogic* logic, const IntCoord& c);

    static void runGameItemDeletedByMatch(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runGameItemSpecialBombColorAction_ItemDeleted(GameBoardLogic* logic,
                                                              GameBoardActionDataSet* record);
    static void runGameItemSpecialBombColorColorAction_Delay(GameBoardLogic* logic,
                                                             GameBoardActionDataSet* record);
    static void runGameItemSpecialBombColorColorAction_ItemDeleted(GameBoardLogic* logic,
                                                                   GameBoardActionDataSet* record);
    static void runningGameItem_CollectIngredient(GameBoardLogic* logic, GameBoardActionDataSet* record);

    static void runGameItemDeletedByMatchAction(GameBoardView* view, GameBoardActionDataSet* record);
    static void runGameItemActionBombSpecialColor_ItemDeleted(GameBoardView* view,
                                                              GameBoardActionDataSet* record);
    static void runGameItemActionCollectIngredient(GameBoardView* view, GameBoardActionDataSet* record);

private:
    static void viewStep(GameBoardLogic* logic, GameBoardView* view, GameBoardActionDataSet* record);
    static void collectIngredient(GameBoardLogic* logic, GameBoardView* view, GameBoardActionDataSet* record);
    static void removeOnOver(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void removeWhenDone(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void greyFurballDestroyed(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void honeyPuddleDestroyed(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void blockerBreak(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void emptyCell(GameBoardLogic* logic, const IntCoord& c);
};
