#include "resolve/CoverRecords.h"

#include <vector>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"

namespace coverRecords {

GameBoardActionDataSet* add(GameBoardLogic* logic, GameItemActionType type, float frames, const IntCoord& c,
                            int list) {
    GameBoardActionDataSet* record = GameBoardActionDataSet::create(type, frames, std::vector<IntCoord>{c});
    logic->actions.append(list, record);
    return record;
}

GameBoardActionDataSet* addBreak(GameBoardLogic* logic, const GameItemData* cell, float frames, bool broken) {
    GameBoardActionDataSet* record = add(logic, GameItemActionType::Break, frames, cell->coord);
    record->kind = cell->kind;
    record->broken = broken;
    return record;
}

}  // namespace coverRecords
