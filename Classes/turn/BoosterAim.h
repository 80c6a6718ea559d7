#pragma once

#include <vector>

#include "board/IntCoord.h"

class GameBoardLogic;
class GameItemData;

// Which cells a booster may be aimed at. The dispatch checks the cells it is
// handed with these, and the booster aims ask the same questions of a touched
// cell, so a cell the player cannot aim at is never applied from outside.
// Every test answers false for a cell off the board or not in use.
class BoosterAim {
public:
    // The board cell, when it lies on the board and is in use; null otherwise.
    static GameItemData* usedCell(GameBoardLogic* logic, const IntCoord& c);

    // Hammer, cross hammers, big hammer, cross and wrap: something the blow can hit.
    static bool hammerable(GameBoardLogic* logic, const IntCoord& c);
    // Colour booster: a swappable plain piece that is not a bird, a butterfly,
    // an explore power or a crystal.
    static bool colourable(GameBoardLogic* logic, const IntCoord& c);
    // Powerful booster: a swappable plain piece without a locker, chest,
    // dandelion or crystal bottle.
    static bool repaintable(GameBoardLogic* logic, const IntCoord& c);
    // A piece that can be swapped.
    static bool swappable(GameBoardLogic* logic, const IntCoord& c);
    // Forced swap: two swappable pieces side by side in a row or a column.
    static bool swappablePair(GameBoardLogic* logic, const IntCoord& a, const IntCoord& b);
    // Combination boosters: a swappable plain piece.
    static bool ordinaryPiece(GameBoardLogic* logic, const IntCoord& c);
    // The same for a cell at hand: what the boosters that pick their own pieces look for.
    static bool ordinary(const GameItemData* cell);

    // The same tests over an aim's cells; false when the aim has fewer cells than the test reads.
    static bool hammerAim(GameBoardLogic* logic, const std::vector<IntCoord>& cells);
    static bool colourAim(GameBoardLogic* logic, const std::vector<IntCoord>& cells);
    static bool repaintAim(GameBoardLogic* logic, const std::vector<IntCoord>& cells);
    static bool swapAim(GameBoardLogic* logic, const std::vector<IntCoord>& cells);
    // No cell at all is fine: the booster then picks its own piece.
    static bool ordinaryAim(GameBoardLogic* logic, const std::vector<IntCoord>& cells);
};
