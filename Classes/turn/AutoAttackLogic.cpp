/*
 * Chooses the swap that reaches the most poison and passes it to the interaction controller.
 * attack gathers the poison cells once, lets mostSwap rate swaps through the scorer, and sends on
 * the two cells of the best one.
 */
#include "turn/AutoAttackLogic.h"

#include <set>
#include <vector>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileConst.h"
#include "resolve/SwapItemInfo.h"
#include "resolve/SwapItemLogic.h"
#include "turn/InteractionController.h"
#include "view/GameBoardView.h"

namespace {

constexpr unsigned long HIT = 10;
constexpr unsigned long BORDER = 10;

// Empty slots of the board are skipped.
std::set<GameItemData*> poisonCells(GameBoardLogic* logic) {
    std::set<GameItemData*> targets;
    for (GameItemData* cell : logic->book.view.items) {
        if (cell && cell->has(Tile::Poison)) targets.insert(cell);
    }
    return targets;
}

// The cells each side would clear, its own cell, and their four neighbours.
std::set<GameItemData*> borderingCells(GameBoardLogic* logic, const SwapItemInfo& info) {
    std::set<GameItemData*> cells;
    for (unsigned long side = 0; side < 2; ++side) {
        std::vector<IntCoord> around = info.actors(side);
        around.push_back(info.cells[side]);
        for (const IntCoord& c : around) {
            for (GameItemData* next : logic->book.slice_side(c, 1)) {
                if (next) cells.insert(next);
            }
        }
    }
    // A set, so a cell reached from both sides counts once.
    return cells;
}

}  // namespace

void AutoAttackLogic::attack(GameBoardLogic* logic) {
    if (!logic) return;
    const std::set<GameItemData*> targets = poisonCells(logic);
    // Several targets add up, so a swap near more poison wins.
    SwapItemLogic::Scorer scorer = [logic, &targets](SwapItemInfo& info, std::set<GameItemData*>& affected) {
        // The suffix matters: both returns of the lambda must have the same type for it to be
        // deduced.
        if (targets.empty()) return 0UL;
        const std::set<GameItemData*> bordering = borderingCells(logic, info);
        unsigned long value = 0;
        for (GameItemData* target : targets) {
            // A target found in both sets adds 20, so one such cell equals two that are only
            // bordered.
            if (affected.count(target)) value += HIT;
            if (bordering.count(target)) value += BORDER;
        }
        return value;
    };
    SwapItemInfo best;
    // Without a swap to offer, or without a view below, nothing is played.
    if (!SwapItemLogic::mostSwap(logic, best, scorer)) return;
    InteractionController* controller = logic->view ? logic->view->getInteractionController() : nullptr;
    if (controller) controller->onUsePropsEnded(0, {best.cells[0], best.cells[1]});
}
