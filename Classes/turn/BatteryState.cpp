/*
 * Tells the charged-item rule whether the level has batteries, which of them are full, and how one
 * starts over after going off.
 */
#include "turn/BatteryState.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileZOrder.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"

bool BatteryState::present() {
    if (boardCount < 0) {
        boardCount = 0;
        logic->forEachItems([this](GameItemData* cell) { boardCount += cell->kind == Tile::Battery ? 1 : 0; },
                            true);
    }
    return boardCount != 0;
}

// The first number is the charge still missing.
bool BatteryState::ready(const GameItemData* cell) const {
    // An empty list counts as not ready and keeps front() from being called on it. A first number
    // of 2 still waits; 0 is full.
    return cell->has(Tile::Battery) && !cell->property.values.empty() && cell->property.values.front() == 0;
}

// The charge starts again; the battery's sprite shows it filling back up.
void BatteryState::reset(GameItemData* cell) {
    // Adds the slot first, so that front() is valid on the next line.
    if (cell->property.values.empty()) cell->property.values.push_back(0);
    cell->property.values.front() = logic->chargeBombEnergy;
    // The model is reset even when there is no view or the sprite shows another kind.
    TileSprite* sprite = logic->view ? logic->view->getTileSprite(cell->coord, TileLayer::Main) : nullptr;
    if (sprite && sprite->getKind() == Tile::Battery) sprite->recover(TileSprite::Animation().setLogic(logic));
}
