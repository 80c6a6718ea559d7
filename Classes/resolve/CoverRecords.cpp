/*
 * Builds one-cell records and appends them to an action list in the same call, so the caller gets
 * a record that is already queued and can fill in further fields afterwards.
 */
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

GameBoardActionDataSet* hitRafflesia(GameBoardLogic* logic, GameItemData* anchor, const IntCoord& at) {
    anchor->destroy(1);
    // Read after destroy(1), so zero means this hit took the last grade; only then is the anchor
    // marked Hit and the record flagged broken.
    bool gone = anchor->level(Tile::Rafflesia) == 0;
    if (gone) anchor->addItemStatus(ItemStatus::Hit);
    logic->addScoreAction(anchor, 500, 1.0f);
    GameBoardActionDataSet* hit = add(logic, GameItemActionType::RafflesiaLevelup, 12.0f, at);
    hit->value = 1;
    hit->broken = gone;
    return hit;
}

}  // namespace coverRecords
