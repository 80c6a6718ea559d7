/*
 * Turns each belt cell into an action record that names the cell, its neighbour along the belt and
 * a copy of the item, and hands the number of records to the turn as it opens.
 */
#include "turn/ConveyorFloorState.h"

#include <map>

#include "board/GameBoardLogic.h"

void ConveyorFloorState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void ConveyorFloorState::onComplete() {
    completeTurn();
}

void ConveyorFloorState::onExit() {
    exitTurn();
}

namespace {

// Offset to the next belt cell by the belt's grade.
IntCoord beltStep(TileConst grade) {
    static const std::map<TileConst, IntCoord> steps = {
        {130, {-1, 0}}, {137, {-1, 0}}, {139, {-1, 0}}, {131, {1, 0}}, {135, {1, 0}}, {141, {1, 0}},
        {132, {0, -1}}, {134, {0, -1}}, {138, {0, -1}}, {133, {0, 1}}, {136, {0, 1}}, {140, {0, 1}},
    };
    // A grade outside the table gives NPOS, and play() then skips the cell without counting it.
    auto at = steps.find(grade);
    return at == steps.end() ? IntCoord::NPOS : at->second;
}
}  // namespace

int ConveyorFloorState::play() {
    int records = 0;
    for (GameItemData* cell : logic->book.view.items) {
        if (cell == nullptr || !cell->exists || !cell->has(Tile::ConveyorFloor)) continue;
        IntCoord step = beltStep(cell->layer(Tile::ConveyorFloor)->tile);
        if (step == IntCoord::NPOS) continue;
        // The step is added as row and column while the page stays: grade 131 steps {1, 0}, so a
        // cell at row 3, column 4 sends its item to row 4, column 4.
        IntCoord to{cell->coord.row + step.row, cell->coord.column + step.column, cell->coord.page};
        auto* record = GameBoardActionDataSet::create(GameItemActionType::ConveyorFloor, -1.0f,
                                                      std::vector<IntCoord>{cell->coord, to});
        // Every copy is taken before any record ends, so a whole belt moves at once.
        record->item = cell->copy();
        record->callback = completion();
        logic->actions.append(GameBoardActionArray::Main, record);
        ++records;
    }
    return records;
}
