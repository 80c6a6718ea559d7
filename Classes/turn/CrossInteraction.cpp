/*
 * Highlights the existing cells of the aim's cross and hints at cells whose cross does a wanted
 * job: finishing the goals, or reaching all items of a given list.
 */
#include "turn/CrossInteraction.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileConst.h"

void CrossInteraction::initialize() {
    selection.subType = Tile::PropsTipCross;
}

std::vector<IntCoord> CrossInteraction::highlightAround(const IntCoord& s) const {
    std::vector<IntCoord> cells;
    for (const GameItemData* cell : logic->book.slice_side(s)) {
        if (cell && cell->exists) cells.push_back(cell->coord);
    }
    return cells;
}

void CrossInteraction::addFinishingSuggest(TargetLogic::Grouper& goals) {
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !isUseEnabled({cell->coord})) continue;
        TargetLogic::Coverer blow;
        // Row and column go into one coverer, so goals that neither line finishes alone can still
        // be finished by both.
        blow.addOrigins(logic->book.slice_horizontal(cell->coord));
        blow.addOrigins(logic->book.slice_vertical(cell->coord));
        if (finishes(goals, blow)) addSuggest(cell->coord);
    }
    keepOneFinishingHint();
}

void CrossInteraction::checkForSuggest(const std::vector<GameItemData*>& items, const IntCoord& c,
                                       bool goldOnly) {
    refreshLogic();
    GameItemData* cell = itemAt(c);
    if (!cell || !isUseEnabled({c})) return;
    if (goldOnly && !cell->has(Tile::GoldFloor)) return;
    // One null item, or one out of line with c, is enough to drop the hint; an empty list drops
    // nothing.
    for (const GameItemData* item : items) {
        if (!item || !item->coord.isorderly(c)) return;
    }
    addSuggest(c);
}
