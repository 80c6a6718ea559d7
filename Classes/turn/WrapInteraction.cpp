/*
 * Aims under its own tip kind and previews the rhombus spanned by the destruction plan's wrap
 * radius, so a change of that constant changes the highlight too.
 */
#include "turn/WrapInteraction.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileConst.h"
#include "resolve/DestructionPlanLogic.h"

void WrapInteraction::initialize() {
    selection.subType = Tile::PropsTipWrap;
}

// The type plays no part; the answer depends only on whether the suggestion list holds anything.
bool WrapInteraction::hasSuggest(InteractionSuggestType /*type*/) {
    return !suggestions.empty();
}

std::vector<IntCoord> WrapInteraction::highlightAround(const IntCoord& s) const {
    std::vector<IntCoord> cells;
    for (const GameItemData* cell : logic->book.view.slice_rhombus(s, DestructionPlanLogic::WRAP_RADIUS)) {
        // The slice may hold null entries, which are skipped.
        if (cell) cells.push_back(cell->coord);
    }
    return cells;
}
