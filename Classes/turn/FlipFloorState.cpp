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

namespace {
constexpr TileConst FLIP_FLOOR = 150;
}

int FlipFloorState::play() {
    if (!boardHas(FLIP_FLOOR)) return 0;
    int records = 0;
    for (GameItemData* cell : logic->book.view.items) {
        if (cell == nullptr || !cell->exists || !cell->has(FLIP_FLOOR)) continue;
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
