/*
 * Queues one rotation record for each gun in play on entry and passes their number to enterTurn.
 * Each record carries the completion callback, and completeTurn handles the end of the turn.
 */
#include "turn/GunRotateState.h"

#include "board/GameBoardLogic.h"

void GunRotateState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void GunRotateState::onComplete() {
    completeTurn();
}

void GunRotateState::onExit() {
    exitTurn();
}

int GunRotateState::play() {
    int records = 0;
    for (GameItemData* cell : logic->book.view.items) {
        // Empty slots, cells that do not exist and vacant guns get no record and are not counted.
        if (cell == nullptr || !cell->exists || cell->kind != Tile::Gun || cell->vacant) continue;
        auto* record =
            GameBoardActionDataSet::create(GameItemActionType::GunRotate, GameBoardActionDataSet::NO_TIMEOUT,
                                           std::vector<IntCoord>{cell->coord});
        record->callback = completion();
        logic->actions.append(GameBoardActionArray::Main, record);
        ++records;
    }
    return records;
}
