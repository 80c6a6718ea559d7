/*
 * Adds ingredients and goals to the move count of MoveMode. initModeSpecial() copies the level's
 * limits and targets into the shared logic and then puts the first ingredients on producer cells.
 * Later, swaps and stable cells both lead to tryCollectIngredient(), which updates the count, the
 * score and the action list. reachEndCondition() can end the level early once the goals are met
 * and otherwise leaves the answer to the moves.
 */
#include "board/OrderMode.h"

#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemActionType.h"
#include "board/Level.h"
#include "board/RandomObject.h"
#include "os/Random.h"
#include "player/RDTeachData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "resolve/ProductItemLogic.h"

namespace {

constexpr int INGREDIENT_POINTS = 1000;
constexpr GameItemStatusType STATUS_HIT = 8;

std::vector<GameItemData*> ingredientProducers(const GameItemBook& book) {
    std::vector<GameItemData*> found;
    for (GameItemData* cell : book.items) {
        if (cell != nullptr && cell->producer &&
            cell->hasAny({Tile::MixedProducer, Tile::IngredientProducer}))
            found.push_back(cell);
    }
    return found;
}

}  // namespace

void OrderMode::initModeSpecial(Level* level) {
    logic->ingredientsTotal = level->ingredients;
    logic->ingredientSpawnDensity = level->ingredientSpawnDensity;
    logic->ingredientsOnScreenMax = level->numIngredientsOnScreen;
    logic->targets = *level->getTargets();
    logic->addToOrderList();
    // Has to follow the copying above, because placeIngredients() reads ingredientsOnScreenMax
    // from the logic.
    int placed = placeIngredients(logic->getIngredientsOnScreen());
    // The count includes ingredients that were on the board before, so this asks for one only when
    // the board has none.
    if (placed == 0 && logic->ingredientsTotal != 0) {
        ProductItemLogic::shoundCome(logic, Tile::Ingredient);
    }
}

int OrderMode::placeIngredients(int onScreen) {
    std::vector<GameItemData*> candidates = ingredientProducers(logic->book);
    if (candidates.empty()) return onScreen;
    // rand() includes both ends, so the upper bound is the last index and not the size.
    const int last = static_cast<int>(candidates.size()) - 1;
    for (int attempt = 0; attempt < INGREDIENT_ATTEMPTS && onScreen < logic->ingredientsOnScreenMax;
         ++attempt) {
        GameItemData* cell = candidates[static_cast<size_t>(logic->random->rand(0, last))];
        // A rejected pick still uses up an attempt, so the loop ends even when fewer cells fit
        // than the maximum asks for.
        if (cell->kind == Tile::Ingredient || !cell->isNormalAnimal()) continue;
        turnIntoIngredient(cell);
        ++onScreen;
    }
    return onScreen;
}

void OrderMode::turnIntoIngredient(GameItemData* cell) {
    // A fresh main property: no colour, no counter, no lists; then the ingredient's look.
    GameItemProperty& ingredient = cell->set(Tile::Ingredient);
    // Drawn from sys::rand(), so the choice of look takes no step of the generator that picks the
    // cells.
    ingredient.values.push_back(sys::rand() % 2);
}

void OrderMode::afterSwap(const IntCoord& c) {
    tryCollectIngredient(c);
}

bool OrderMode::afterStable(const IntCoord& c) {
    return tryCollectIngredient(c);
}

bool OrderMode::tryCollectIngredient(const IntCoord& c) {
    if (!logic->isGridVisible(c)) return false;
    GameItemData* cell = logic->book.get(c);
    if (cell == nullptr || !cell->exists || !cell->has(Tile::RabbitHat) || cell->kind != Tile::Ingredient)
        return false;
    ++logic->ingredientsCollected;
    cell->addItemStatus(STATUS_HIT);
    logic->addScoreAction(cell, INGREDIENT_POINTS, 1.0f);
    logic->actions.append(GameBoardActionArray::Destroy,
                          GameBoardActionDataSet::create(GameItemActionType::CollectIngredient, {c}));
    ProductItemLogic::shoundCome(logic, Tile::Ingredient);
    ProductItemLogic::resetStep(logic, Tile::Ingredient);
    return true;
}

bool OrderMode::reachEndCondition() {
    const GameTargetBook& targets = logic->targets;
    if (!targets.finished()) return MoveMode::reachEndCondition();
    const GameTarget* scoreGoal = targets.get(Tile::Score);
    if (scoreGoal == nullptr) return true;
    // With a goal of 5000 and a score of 4200 the level goes on until the moves are spent, even
    // though the targets report finished.
    if (scoreGoal->total > logic->score) return MoveMode::reachEndCondition();
    // A replayed level with a score goal goes on until its moves are spent.
    if (logic->levelNumber != UserManager::getInstance()->getUserRef()->getTopLevelId()) {
        return MoveMode::reachEndCondition();
    }
    const auto* teach = zub::RunDataManager::getInstance()->find<zub::RDTeachData>();
    if (teach == nullptr || teach->getTeachData(logic->levelNumber) == nullptr) return true;
    return MoveMode::reachEndCondition();
}
