/*
 * Flips the cells that have a flip floor and queues a record for each, whose number opens the
 * turn; a board without such floors opens it with 0.
 */
#include "turn/FlipFloorState.h"

#include "board/GameBoardLogic.h"

void FlipFloorState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void FlipFloorState::onComplete() {
    completeTurn();
}

void FlipFloorState::onExit() {
    exitTurn();
}

namespace {}

int FlipFloorState::play() {
    if (!boardHas(Tile::FlipFloor)) return 0;
    int records = 0;
    for (GameItemData* cell : logic->book.view.items) {
        if (cell == nullptr || !cell->exists || !cell->has(Tile::FlipFloor)) continue;
        // The cell is flipped here, while its record is being queued, so the board data changes
        // before the record ends.
        cell->flip();
        auto* record =
            GameBoardActionDataSet::create(GameItemActionType::FlipFloor, GameBoardActionDataSet::NO_TIMEOUT,
                                           std::vector<IntCoord>{cell->coord});
        record->callback = completion();
        logic->actions.append(GameBoardActionArray::Main, record);
        ++records;
    }
    return records;
}
