#include "turn/WrapInteraction.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "resolve/DestructionPlanLogic.h"

namespace {

constexpr int WRAP_TIP = 10034;

}  // namespace

void WrapInteraction::initialize() {
    selection.subType = WRAP_TIP;
}

bool WrapInteraction::hasSuggest(InteractionSuggestType /*type*/) {
    return !suggestions.empty();
}

std::vector<IntCoord> WrapInteraction::highlightAround(const IntCoord& s) const {
    std::vector<IntCoord> cells;
    for (const GameItemData* cell : logic->book.view.slice_rhombus(s, DestructionPlanLogic::WRAP_RADIUS)) {
        if (cell) cells.push_back(cell->coord);
    }
    return cells;
}
