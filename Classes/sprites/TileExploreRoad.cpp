/*
 * Loops the stand of the road's kind, in a skin that alternates over the board like a
 * chequerboard.
 */
#include "sprites/TileExploreRoad.h"

#include "board/GameItemData.h"
#include "zubCore/component/animation/Spine.h"

const char* TileExploreRoad::skinOfCell(const IntCoord& c) {
    // Column 2, row 3 gives 5 % 2 = 1, so "black"; comparing with 0 also suits negative odd sums,
    // whose remainder is -1.
    return (c.column + c.row) % 2 != 0 ? "black" : "white";
}

void TileExploreRoad::refreshWithLogic(GameBoardLogic*, GameItemData* cell) {
    if (spine && cell) spine->setSkin(skinOfCell(cell->coord));
}

void TileExploreRoad::standAnimation() {
    if (spine) spine->setAnimation(0, numberedName("conveyor%d_stand", property.kind), true);
}
