/*
 * Lists the furballs whose collect floor has their own colour, then queues a collect action for
 * each; play() reads the list that isMatched() rebuilds on every call.
 */
#include "turn/CollectFloorState.h"

#include "board/AnimalTypeConfig.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"

namespace {

// A furball of the floor's colour on an open, uncovered collect floor.
bool collectable(GameItemData* cell) {
    if (!cell || !cell->exists || cell->vacant || !cell->isAvailable()) return false;
    const GameItemProperty* floor = BaseStableState::kindOf(cell, Tile::CollectFloor);
    const AnimalTypeConfig color = cell->property.color;
    if (!floor || color < AnimalColor::First || color > AnimalColor::Last) return false;
    if (cell->hasAny({Tile::Dandelion, Tile::CrystalBottle, Tile::Locker}) || cell->hasChest()) return false;
    // Floor tiles count up from CollectFloor in colour order, starting at 1: CollectFloor + 2
    // gives 3, so only an item of colour 3 matches there.
    return cell->hasFurball() && floor->tile - (Tile::CollectFloor - 1) == color;
}

}  // namespace

bool CollectFloorState::isMatched() {
    cells.clear();
    for (GameItemData* cell : logic->book.view.items) {
        if (collectable(cell)) cells.push_back(cell);
    }
    return !cells.empty();
}

int CollectFloorState::play() {
    for (GameItemData* cell : cells) queue(GameItemActionType::CollectFloor, {cell->coord});
    return static_cast<int>(cells.size());
}
