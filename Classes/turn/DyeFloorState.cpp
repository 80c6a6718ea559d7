#include "turn/DyeFloorState.h"

#include "board/AnimalTypeConfig.h"
#include "board/GameBoardLogic.h"

namespace {
constexpr TileConst DYE_FLOOR = 111;
}

void DyeFloorState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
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
        if (!cell->has(DYE_FLOOR)) continue;
        // Covers and blockers shield the item from the floor's colour.
        if (cell->hasAny({281, 331, 7, 107, 31, 335})) continue;
        if (!cell->hasAny({1, 23, 24})) continue;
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
        record->color = cell->layer(DYE_FLOOR)->tile - 110;
        record->callback = completion();
        logic->actions.append(GameBoardActionArray::Main, record);
    }
    return static_cast<int>(dyeItems.size());
}
