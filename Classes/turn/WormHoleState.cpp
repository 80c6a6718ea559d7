#include "turn/WormHoleState.h"

#include "board/GameBoardLogic.h"

void WormHoleState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void WormHoleState::onComplete() {
    completeTurn();
}

void WormHoleState::onExit() {
    exitTurn();
}

namespace {
constexpr TileConst WORM_HOLE = 86;
}

int WormHoleState::play() {
    if (!boardHas(WORM_HOLE)) return 0;
    int records = 0;
    for (GameItemData* cell : logic->book.view.items) {
        if (cell == nullptr || !cell->exists || !cell->has(WORM_HOLE)) continue;
        // An entrance without a linked partner has nothing to exchange with.
        const GameItemProperty* hole = cell->layer(WORM_HOLE);
        if (hole == nullptr || hole->coords.empty()) continue;
        auto* record = GameBoardActionDataSet::create(
            GameItemActionType::WormHoleSwap, GameBoardActionDataSet::NO_TIMEOUT,
            std::vector<IntCoord>{cell->coord, hole->coords.front()});
        record->callback = completion();
        logic->actions.append(GameBoardActionArray::Main, record);
        ++records;
    }
    return records;
}
