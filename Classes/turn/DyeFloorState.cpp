/*
 * Finds the items that take their floor's colour and queues a dye record for each. On entry
 * isMatched() rebuilds the list, play() turns it into records, and their number opens the turn.
 */
#include "turn/DyeFloorState.h"

#include "board/AnimalTypeConfig.h"
#include "board/GameBoardLogic.h"

namespace {}

void DyeFloorState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    // With nothing to dye the state moves on at once and no turn is opened.
    if (!isMatched()) {
        nextState();
        return;
    }
    enterTurn(play());
}

void DyeFloorState::onComplete() {
    completeTurn();
}

void DyeFloorState::onExit() {
    exitTurn();
}

bool DyeFloorState::isMatched() {
    dyeItems.clear();
    for (GameItemData* cell : logic->book.view.items) {
        if (cell == nullptr || !cell->exists || !cell->isAvailable()) continue;
        if (!cell->has(Tile::DyeFloor)) continue;
        // Covers and blockers shield the item from the floor's colour.
        if (cell->hasAny({Tile::Chest, Tile::Chest2, Tile::Locker, Tile::Dandelion, Tile::Furball,
                          Tile::CrystalBottle}))
            continue;
        if (!cell->hasAny({Tile::Animal, Tile::Butterfly, Tile::ExplorePower})) continue;
        // Birds are left out although they may pass the tile test above.
        if (cell->specialType == SpecialType::Bird) continue;
        dyeItems.push_back(cell);
    }
    return !dyeItems.empty();
}

int DyeFloorState::play() {
    for (GameItemData* cell : dyeItems) {
        auto* record =
            GameBoardActionDataSet::create(GameItemActionType::DyeFloor, GameBoardActionDataSet::NO_TIMEOUT,
                                           std::vector<IntCoord>{cell->coord});
        // Turns the floor tile into a colour counted from 1: DyeFloor itself gives 1 and DyeFloor
        // + 3 gives 4.
        record->color = cell->layer(Tile::DyeFloor)->tile - Tile::DyeFloor + 1;
        record->callback = completion();
        logic->actions.append(GameBoardActionArray::Main, record);
    }
    return static_cast<int>(dyeItems.size());
}
