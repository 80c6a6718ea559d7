/*
 * Collects the ingredients that share a cell with a rabbit hat. isMatched gathers those cells and
 * play, which relies on that set, counts, scores and queues one collect record for each.
 */
#include "turn/RabbitState.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "resolve/ProductItemLogic.h"

namespace {
constexpr int INGREDIENT_POINTS = 1000;
}

bool RabbitState::isMatched() {
    // Emptied first, so cells from an earlier pass are not collected again.
    cells.clear();
    logic->forEachItems(
        [this](GameItemData* cell) {
            if (cell->kind == Tile::Ingredient && cell->has(Tile::RabbitHat)) cells.insert(cell);
        },
        false);
    return !cells.empty();
}

int RabbitState::play() {
    for (GameItemData* cell : cells) {
        ++logic->ingredientsCollected;
        cell->addItemStatus(ItemStatus::Hit);
        logic->addScoreAction(cell, INGREDIENT_POINTS, 1.0f);
        queue(GameItemActionType::CollectIngredient, {cell->coord});
        ProductItemLogic::shoundCome(logic, Tile::Ingredient);
        ProductItemLogic::resetStep(logic, Tile::Ingredient);
    }
    return static_cast<int>(cells.size());
}
