/*
 * Accepts a touched cell by the colourable test and highlights the colourable cells that share its
 * colour.
 */
#include "turn/ColorInteraction.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileConst.h"
#include "turn/BoosterAim.h"

void ColorInteraction::initialize() {
    selection.subType = Tile::PropsTipColor;
}

bool ColorInteraction::hasSuggest(InteractionSuggestType /*type*/) {
    return !suggestions.empty();
}

bool ColorInteraction::isUseEnabled(const std::vector<IntCoord>& cells) {
    refreshLogic();
    // An empty aim passes; otherwise only the first cell is tested.
    return cells.empty() || BoosterAim::colourable(logic, cells.front());
}

std::vector<IntCoord> ColorInteraction::highlightAround(const IntCoord& s) const {
    std::vector<IntCoord> cells;
    const GameItemData* aimed = logic->book.get(s);
    if (!aimed) return cells;
    for (const GameItemData* cell : logic->book.view.items) {
        // The aimed cell gets no special place: it is listed by the same two tests as the rest.
        if (cell && cell->property.color == aimed->property.color &&
            BoosterAim::colourable(logic, cell->coord))
            cells.push_back(cell->coord);
    }
    return cells;
}
