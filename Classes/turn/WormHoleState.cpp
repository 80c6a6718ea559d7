/*
 * Queues one exchange record for each linked worm hole entrance when the state is entered, and
 * passes their number to the turn handling of BaseStableState.
 */
#include "turn/WormHoleState.h"

#include "board/GameBoardLogic.h"

void WormHoleState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    // play runs first, so all records are already queued when enterTurn gets their number; that
    // number is 0 on a board with no linked entrance.
    enterTurn(play());
}

void WormHoleState::onComplete() {
    completeTurn();
}

void WormHoleState::onExit() {
    exitTurn();
}

namespace {}

int WormHoleState::play() {
    if (!boardHas(Tile::WormHoleEnter)) return 0;
    int records = 0;
    for (GameItemData* cell : logic->book.view.items) {
        if (cell == nullptr || !cell->exists || !cell->has(Tile::WormHoleEnter)) continue;
        // An entrance without a linked partner has nothing to exchange with.
        const GameItemProperty* hole = cell->layer(Tile::WormHoleEnter);
        if (hole == nullptr || hole->coords.empty()) continue;
        // Only the first linked coordinate is used: the record goes from the entrance's cell to
        // that one.
        auto* record = GameBoardActionDataSet::create(
            GameItemActionType::WormHoleSwap, GameBoardActionDataSet::NO_TIMEOUT,
            std::vector<IntCoord>{cell->coord, hole->coords.front()});
        // Each counted record carries a completion callback, so the returned number matches the
        // callbacks handed out.
        record->callback = completion();
        logic->actions.append(GameBoardActionArray::Main, record);
        ++records;
    }
    return records;
}
