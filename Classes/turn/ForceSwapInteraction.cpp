/*
 * Touching a swappable piece makes it the one selected cell, and dragging onto an adjacent
 * swappable piece adds the second cell and completes the aim. The drag and the highlight both ask
 * isUseEnabled about the pair, so the highlighted neighbours are ones a drag would accept. The
 * drag starts from the cell that onTouchBegan left in the selection and does nothing when that is
 * empty.
 */
#include "turn/ForceSwapInteraction.h"

#include <cstdlib>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "turn/BoosterAim.h"
#include "view/GameBoardView.h"

namespace {

// Distance is counted in rows plus columns: (2,3) and (2,4) give 1, the diagonal (2,3) and (3,4)
// gives 2 and a cell with itself gives 0, so only cells sharing an edge pass.
bool sideBySide(const IntCoord& a, const IntCoord& b) {
    return std::abs(a.row - b.row) + std::abs(a.column - b.column) == 1;
}

}  // namespace

void ForceSwapInteraction::onEnter() {
    refreshLogic();
    selection.coords.clear();
    if (selectSuggestOnEnter && logic) {
        for (GameItemData* cell : logic->book.view.items) {
            if (cell && isSwapEnabled(cell->coord)) selection.coords.push_back(cell->coord);
        }
        randomEffect(1);
    }
    updateEffect();
}

bool ForceSwapInteraction::isUseEnabled(const std::vector<IntCoord>& cells) {
    refreshLogic();
    // The controller asks with an empty list before it makes this aim current.
    if (cells.empty()) return true;
    // The size test comes first because a list of one cell has no cells[1] to read.
    return cells.size() >= 2 && BoosterAim::swappablePair(logic, cells[0], cells[1]);
}

bool ForceSwapInteraction::onTouchBegan(const eng::Vec2& world) {
    refreshLogic();
    IntCoord c = cellAt(world);
    if (!isItemVisible(c)) {
        onCancelled(true);
        selection.coords.clear();
        return false;
    }
    if (!isSwapEnabled(c)) {
        // The earlier highlight stays until the next choice.
        onDisabled(c);
        selection.coords.clear();
        return false;
    }
    if (selection.coords != std::vector<IntCoord>{c}) {
        selection.coords = {c};
        updateEffect();
    }
    return true;
}

void ForceSwapInteraction::onTouchMoved(const eng::Vec2& world) {
    refreshLogic();
    if (selection.coords.empty()) return;
    const IntCoord s = selection.coords.front();
    IntCoord c = cellAt(world);
    if (c == s || !isItemVisible(c)) return;
    if (!isSwapEnabled(c)) {
        // The refusal is shown only on a direct neighbour of the chosen piece; a disabled cell
        // further off is ignored.
        if (sideBySide(s, c)) onDisabled(c);
        return;
    }
    if (!isUseEnabled({s, c})) {
        onDisabled();
        return;
    }
    selection.coords.push_back(c);
    onCompleted(true);
}

void ForceSwapInteraction::onTouchEnded(const eng::Vec2& /*world*/) {}

void ForceSwapInteraction::updateEffect() {
    refreshLogic();
    selection.extraCoords.clear();
    if (selection.coords.size() != 1 || !logic) return;
    const IntCoord s = selection.coords.front();
    std::vector<IntCoord> neighbours;
    for (const GameItemData* cell : logic->book.view.slice_side(s, 1)) {
        if (cell && isSwapEnabled(cell->coord) && isUseEnabled({s, cell->coord}))
            neighbours.push_back(cell->coord);
    }
    showAimWith(neighbours);
}
