/*
 * Gathers the free crowns, then scores and breaks each of them; play() relies on the set filled by
 * isMatched().
 */
#include "turn/CrownState.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"

namespace {
constexpr int CROWN_POINTS = 10;
}

bool CrownState::isMatched() {
    cells.clear();
    logic->forEachItems(
        [this](GameItemData* cell) {
            if (cell->vacant || !cell->isAvailable() || cell->kind != Tile::Crown) return;
            // A crown whose cell also holds a crystal bottle or a chest is left for a later scan.
            if (cell->has(Tile::CrystalBottle) || cell->hasChest()) return;
            cells.insert(cell);
        },
        false);
    return !cells.empty();
}

int CrownState::play() {
    for (GameItemData* cell : cells) {
        logic->addScoreAction(cell, CROWN_POINTS, 1.0f);
        queue(GameItemActionType::CrownBreak, {cell->coord});
    }
    return static_cast<int>(cells.size());
}
