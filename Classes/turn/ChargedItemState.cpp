/*
 * Gathers and marks the cells that are ready, queues an action for each, and resets the marked
 * cells once the state sleeps; play() works on the set the last isMatched() filled.
 */
#include "turn/ChargedItemState.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"

bool ChargedItemState::isMatched() {
    cells.clear();
    if (!present()) return false;
    logic->forEachItems(
        [this](GameItemData* cell) {
            if (cell->vacant || !cell->isAvailable() || !ready(cell)) return;
            // insert answers false for a mark already there, so a marked cell is not gathered
            // again.
            if (!cell->effectedKinds.insert(_mark).second) return;
            cells.insert(cell);
        },
        false);
    return !cells.empty();
}

int ChargedItemState::play() {
    played = true;
    for (GameItemData* cell : cells) queue(_type, {cell->coord});
    return static_cast<int>(cells.size());
}

void ChargedItemState::onSleep() {
    if (!played) return;
    logic->forEachItems(
        [this](GameItemData* cell) {
            if (cell->effectedKinds.erase(_mark) != 0) reset(cell);
        },
        _resetWholeBoard);
    played = false;
}
