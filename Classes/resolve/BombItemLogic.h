#pragma once

#include <vector>

#include "board/IntCoord.h"
#include "board/TileConst.h"

class GameBoardLogic;
class GameItemData;

// Turns special pieces into their effects and applies the single-cell hits
// those effects are made of.
//
// Origin modes: 1 the piece goes off by its own destruction (scores and drops
// its bird mark), 2 a match consumed it, 0 part of a combination. Taken: the
// creator already took the piece, so the effect must not hit the origin again.
class BombItemLogic {
public:
    // Sets off the special piece of a destroyed cell; the kind set off or 0.
    static int BombItem(GameBoardLogic* logic, const IntCoord& c, int originMode, float factor);
    // The kind set off, 0 when no effect was made.
    static int bombItemToChange(GameBoardLogic* logic, const IntCoord& c, TileConst kind, int originMode,
                                float factor, bool taken, int goldMode);
    static int _BombItemLine(GameBoardLogic* logic, const IntCoord& c, int originMode, float factor,
                             bool taken, int goldMode);
    static int _BombItemColumn(GameBoardLogic* logic, const IntCoord& c, int originMode, float factor,
                               bool taken, int goldMode);
    static int _BombItemWrap(GameBoardLogic* logic, const IntCoord& c, int originMode, float factor,
                             bool taken, int goldMode);
    static int _BombItemColor(GameBoardLogic* logic, const IntCoord& c, float factor);
    static int _BombItemButterfly(GameBoardLogic* logic, const IntCoord& c, float factor);

    // 0 not hit, 1 hit, 2 hit and the effect stops here.
    static int tryCoverByBomb(GameBoardLogic* logic, const IntCoord& c, bool moving, float factor, bool force,
                              bool silent);
    static void _removeGameItemBySpecialBomb(GameBoardLogic* logic, GameItemData* cell, int scoreFactor,
                                             bool silent);
    // One strike of a bird's colour on the cell at (row, column) of page 0.
    static void tryCoverByBird(GameBoardLogic* logic, int row, int column, int birdRow, int birdColumn,
                               float factor);
    // One hit of the bird-with-bird wave on the cell at (row, column) of page 0.
    static void tryCoverByBirdBird(GameBoardLogic* logic, int row, int column, float factor, bool gold);

    // Conversion records of a colour spread; marks the pieces with the bird.
    static void setSignOfBombResWithBirdSpread(GameBoardLogic* logic, const IntCoord& bird, TileConst kind,
                                               const std::vector<IntCoord>& cells);
    // Sets off the next piece marked by this bird; false when none is left.
    static bool tryBombWithBombRes(GameBoardLogic* logic, const IntCoord& bird, bool unused, float factor);
    // Stores the match coordinates in the special pieces a match is about to set off.
    static void BombByMatch(GameBoardLogic* logic);

    // End-of-level bonus.
    static bool bonusTime_RandomBombOne(GameBoardLogic* logic, bool fire);
    static void initRandomAnimalChangeList(GameBoardLogic* logic);
    static IntCoord getRandomAnimalChangeToLineSpecial(GameBoardLogic* logic);

    // Kept for the bird-with-bird sweep; no flow calls them.
    static bool canBeBombByBirdBird(GameBoardLogic* logic, GameItemData* cell);
    static void bombAll(GameBoardLogic* logic);
    static int getNumSpecialBomb(GameBoardLogic* logic);

private:
    static int _createLineRecord(GameBoardLogic* logic, GameItemData* cell, int type, int originMode,
                                 float factor, bool taken, int goldMode);
    static void _birdBirdOnCoverable(GameBoardLogic* logic, GameItemData* cell, float factor, bool gold);
    static bool _bonusFireCell(GameBoardLogic* logic, GameItemData* cell, int pass, bool fire, bool& fired);
};
