#include "turn/BatteryState.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"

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
    return cell->has(Tile::Battery) && !cell->property.values.empty() && cell->property.values.front() == 0;
}

// The battery's recover animation comes with the sprites.
void BatteryState::reset(GameItemData* cell) {
    if (cell->property.values.empty()) cell->property.values.push_back(0);
    cell->property.values.front() = logic->chargeBombEnergy;
}
