#pragma once

#include "board/IntCoord.h"
#include "board/TileConst.h"

class GameBoardLogic;

// Sets off special pieces and the hits of their effects. Stand-in: the calls
// are logged and change nothing yet.
class BombItemLogic {
public:
    // The kind set off, 0 when no effect was made.
    static int bombItemToChange(GameBoardLogic* logic, const IntCoord& c, TileConst kind, int originMode,
                                float factor, bool taken, int goldMode);
    // Sets off the special pieces that a match check marked.
    static void BombByMatch(GameBoardLogic* logic);
    // Sets off the special piece of a destroyed cell.
    static void BombItem(GameBoardLogic* logic, const IntCoord& c, int originMode, float factor);
    // 0 not hit, 1 hit, 2 hit and the effect stops here.
    static int tryCoverByBomb(GameBoardLogic* logic, const IntCoord& c, bool moving, float factor, bool force,
                              bool silent);
};
