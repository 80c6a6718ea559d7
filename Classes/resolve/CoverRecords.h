#pragma once

#include "board/GameBoardActionArray.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameItemActionType.h"
#include "board/IntCoord.h"

class GameBoardLogic;
class GameItemData;

// Records the cover and blocker effects make, shared by the match and the special effects.
namespace coverRecords {

// A record of one cell appended to a list (the destroy list unless told).
GameBoardActionDataSet* add(GameBoardLogic* logic, GameItemActionType type, float frames, const IntCoord& c,
                            int list = GameBoardActionArray::Destroy);

// A break record of the cell's main kind; broken when the hit took the last grade.
GameBoardActionDataSet* addBreak(GameBoardLogic* logic, const GameItemData* cell, float frames, bool broken);

// One grade off the rafflesia whose top left cell is at, with its points and record.
GameBoardActionDataSet* hitRafflesia(GameBoardLogic* logic, GameItemData* anchor, const IntCoord& at);

}  // namespace coverRecords
