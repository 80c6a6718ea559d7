/*
 * Lists the unmarked heroes while there are steps to spend, then queues a walk for each and uses
 * the steps up.
 */
#include "turn/ExploreState.h"

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"

bool ExploreState::isMatched() {
    cells.clear();
    if (logic->exploreSteps == 0) return false;
    for (GameItemData* cell : logic->book.view.items) {
        if (cell && cell->kind == Tile::ExploreHero && cell->effectedKinds.count(Tile::ExploreHero) == 0)
            cells.push_back(cell);
    }
    return !cells.empty();
}

int ExploreState::play() {
    // The steps are read for each record before they are zeroed: with 5 steps and two heroes, both
    // records get 5.
    for (GameItemData* cell : cells) queue(GameItemActionType::Explore, {cell->coord})->value = logic->exploreSteps;
    // Every hero walks with the same power; it is spent.
    if (!cells.empty()) logic->exploreSteps = 0;
    return static_cast<int>(cells.size());
}
