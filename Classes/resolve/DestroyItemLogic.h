#pragma once

#include "board/IntCoord.h"
#include "board/TileConst.h"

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

    // Blocker breaks: the model change was made by the hit; these finish it.
    static void runningGameItemActionIceDec(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runGameItemSpecialLockDec(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runGameItemSpecialGreyFurballDestroy(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runGameItemDigJewelDecLogic(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runGameItemHoneyPuddleDec(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runGameItemFenceDec(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runGameItemRafflesiaLevelup(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runGameItemDandelionLevelup(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runGameItemCrystalBottleLevelup(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runGameItemChestBreak(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runGameItemMossBreak(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runGameItemBreak(GameBoardLogic* logic, GameBoardActionDataSet* record);
    // The goals a break counts as its look starts (grey furball, rafflesia, moss, an ice's last
    // grade), drawn or not.
    static void countAtBreakStart(GameBoardLogic* logic, GameBoardActionDataSet* record);
    // A chest that breaks open with a crown inside counts the crown.
    static void countCrownInChest(GameBoardLogic* logic, GameBoardActionDataSet* record);
    // A view that waits this many frames for a break sprite gives up: the record ends as if played.
    static constexpr int SPRITE_WAIT_LIMIT = 60;

    // A collected ingredient counts at the cell below it, in the look of its own set-up choice.
    static void countIngredient(GameBoardLogic* logic, GameBoardActionDataSet* record);

    static void runGameItemDeletedByMatchAction(GameBoardView* view, GameBoardActionDataSet* record);
    static void runGameItemActionBombSpecialColor_ItemDeleted(GameBoardView* view,
                                                              GameBoardActionDataSet* record);
    static void runGameItemActionCollectIngredient(GameBoardView* view, GameBoardActionDataSet* record);

private:
    // The break records' view side when the level has no view: their model
    // parts (goal counts) run and the record ends without a look.
    static void breakWithoutView(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void finishBreak(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void breakOnOver(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void breakTimed(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void butterflyLands(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void count(GameBoardLogic* logic, const IntCoord& c, TileConst kind);
    static void playView(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void viewStep(GameBoardLogic* logic, GameBoardView* view, GameBoardActionDataSet* record);
    static void collectIngredient(GameBoardLogic* logic, GameBoardView* view, GameBoardActionDataSet* record);
    static void emptyCell(GameBoardLogic* logic, const IntCoord& c);
};
