/*
 * Treats a gun as ready when its level(0) is zero, and resets its counter to the highest grade.
 */
#include "turn/GunBombState.h"

#include "board/GameItemData.h"
#include "board/GamePlayConfig.h"

bool GunBombState::ready(const GameItemData* cell) const {
    return cell->has(Tile::Gun) && cell->level(0) == 0;
}

void GunBombState::reset(GameItemData* cell) {
    cell->property.counter = GamePlayConfig::getTileMaxGrade(Tile::Gun);
}
