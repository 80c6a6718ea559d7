/*
 * Plays the spiders' part of a turn as soon as the state is entered. Spiders and possible landing
 * pieces are gathered from the book's view, the pieces are put in order, and each spider that can
 * act queues one record on the main action list. The number of records goes to enterTurn, and each
 * record carries the callback from completion(). A spider whose cell already bears the spider mark
 * is passed over until onSleep erases it.
 */
#include "turn/SpiderState.h"

#include <algorithm>
#include <random>

#include "board/AnimalTypeConfig.h"
#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "os/Random.h"

namespace {

// Landing order from the end of the list: plain animals, crystals, specials.
int landingGroup(const GameItemData* cell) {
    // The sort puts low groups first and act takes from the back, so a plain animal (2) is used
    // before a crystal (1), and a special (0) only when nothing else is left.
    if (cell->kind == Tile::Animal && cell->specialType >= SpecialType::Line &&
        cell->specialType <= SpecialType::Bird)
        return 0;
    return cell->kind == Tile::Crystal ? 1 : 2;
}

bool skipped(const GameItemData* cell) {
    if (!cell || !cell->exists || cell->kind == Tile::NoCell || !cell->isAvailable()) return true;
    if (cell->hasChest() || cell->hasFurball()) return true;
    return cell->hasAny({Tile::Locker, Tile::CrystalBottle, Tile::Dandelion});
}

}  // namespace

void SpiderState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void SpiderState::onComplete() {
    completeTurn();
}

void SpiderState::onExit() {
    exitTurn();
}

void SpiderState::onSleep() {
    // Works on the list left by the last play(), which is cleared only when the next play()
    // begins.
    for (GameItemData* cell : spiders) cell->effectedKinds.erase(Tile::Spider);
}

int SpiderState::play() {
    spiders.clear();
    std::vector<GameItemData*> candidates;
    collect(candidates);
    if (spiders.empty() || candidates.empty()) return 0;
    if (candidates.size() >= 2) arrange(candidates);
    int records = 0;
    for (GameItemData* spider : spiders)
        if (act(spider, candidates)) ++records;
    return records;
}

void SpiderState::collect(std::vector<GameItemData*>& candidates) {
    for (GameItemData* cell : logic->book.view.items) {
        if (skipped(cell)) continue;
        if (cell->kind == Tile::Animal || cell->kind == Tile::Crystal) candidates.push_back(cell);
        if (cell->kind == Tile::Spider) spiders.push_back(cell);
    }
}

void SpiderState::arrange(std::vector<GameItemData*>& candidates) {
    // Seeded from the clock, not the level, as the landing places always were;
    // the stable sort keeps the shuffled order within a group on every library.
    sys::clockShuffle(candidates);
    std::stable_sort(candidates.begin(), candidates.end(), [](const GameItemData* a, const GameItemData* b) {
        return landingGroup(a) < landingGroup(b);
    });
}

bool SpiderState::act(GameItemData* spider, std::vector<GameItemData*>& candidates) {
    if (spider->effectedKinds.count(Tile::Spider) != 0) return false;
    std::vector<IntCoord> cells{spider->coord};
    // A spider of top grade needs a second coordinate to land on. Popping it keeps two spiders off
    // one piece: with three such spiders and two candidates, the third gets no record.
    if (spider->isMaxGrade(0)) {
        if (candidates.empty()) return false;
        cells.push_back(candidates.back()->coord);
        candidates.pop_back();
    }
    GameBoardActionDataSet* record = GameBoardActionDataSet::create(
        GameItemActionType::BlackCuteBallUpdate, GameBoardActionDataSet::NO_TIMEOUT, cells);
    if (!record) return false;
    record->callback = completion();
    logic->actions.append(GameBoardActionArray::Main, record);
    return true;
}
