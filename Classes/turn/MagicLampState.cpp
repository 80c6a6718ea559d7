/*
 * Treats a magic lamp as ready at level zero and resets it by clearing its counter.
 */
#include "turn/MagicLampState.h"

#include "board/GameItemData.h"

bool MagicLampState::ready(const GameItemData* cell) const {
    return cell->kind == Tile::MagicLamp && cell->level(0) == 0;
}

void MagicLampState::reset(GameItemData* cell) {
    cell->property.counter = 0;
}
