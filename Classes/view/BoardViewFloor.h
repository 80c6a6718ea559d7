#pragma once

#include "board/GameItemActionType.h"
#include "board/IntCoord.h"
#include "engine/base/Vec2.h"

class GameBoardActionDataSet;
class GameBoardLogic;
class GameBoardView;

// The floor records of the main list: the gold floor laid under a match, the dye, collect and
// flip floors, the conveyor belt and the lift. Each starts its record, makes the record's model
// change, drawn or not, and runs its status words on the frame clock; while the board draws the
// floor's sprites play beside them and write no word.
class BoardViewFloor {
public:
    using Player = void (*)(GameBoardView* view, GameBoardActionDataSet* record);
    // The player of a main-list record type; null for a type these records do not cover.
    static Player playerFor(GameItemActionType type);

    static void goldFloorProduct(GameBoardView* view, GameBoardActionDataSet* record);
    static void dyeFloor(GameBoardView* view, GameBoardActionDataSet* record);
    static void collectFloor(GameBoardView* view, GameBoardActionDataSet* record);
    static void conveyorFloor(GameBoardView* view, GameBoardActionDataSet* record);
    static void flipFloor(GameBoardView* view, GameBoardActionDataSet* record);
    static void lift(GameBoardView* view, GameBoardActionDataSet* record);

    // The cell a conveyor portal's exit takes content in from: one cell back along the belt
    // under the exit; the exit itself where no belt lies under it.
    static IntCoord conveyorEntryPoint(GameBoardLogic* logic, const IntCoord& exit);
    // The move from cell a to cell b in the board's content (y grows upward).
    static eng::Vec2 cellOffset(const IntCoord& a, const IntCoord& b);

private:
    static void conveyorLook(GameBoardView* view, GameBoardActionDataSet* record, const IntCoord& next);
    static void conveyorArrival(GameBoardView* view, GameBoardActionDataSet* record, bool throughPortal);
};
