/*
 * Plans the furball hops of one turn, applies them to the board data at once and queues a record
 * for each to be played. play lists the furballs with their possible targets, then runs three
 * stages that go from forced choices to a random one. The stages share the entry list and the set
 * of free cells: a hop empties its entry and takes its target out of the set, so a furball hops
 * once and no cell receives two. The state hands on when the pending count is back at zero.
 */
#include "turn/FurballTransferState.h"

#include <algorithm>
#include <array>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/RandomObject.h"
#include "board/TileSide.h"
#include "board/TileZOrder.h"
#include "resolve/ItemHalfStableCheckLogic.h"
#include "view/GameBoardView.h"

void FurballTransferState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void FurballTransferState::onComplete() {
    BaseStableState::onComplete();
    // A completion that leaves others pending stops here, so the hand-over below waits for the
    // count to reach zero.
    if (pendingCount != 0) return;
    nextState();
    ItemHalfStableCheckLogic::checkAllMapWithNoMove(logic);
    // The flag is cleared last, after nextState and the board check, so a request either of them
    // might make does not outlast this step.
    logic->setNeedCheckFalling(false);
}

void FurballTransferState::onExit() {
    exitTurn();
}

int FurballTransferState::play() {
    Entries entries;
    FreeCells free;
    // Each entry put its own cell into the set, so the set is never smaller than the list. Two
    // furballs that can reach only each other give 2 and 2 and stop here; one plain neighbour more
    // gives 3 and 2, and the stages run.
    allFurballs(entries, free);
    // Every target is another listed furball's cell: nobody can move first.
    if (entries.empty() || free.size() == entries.size()) return 0;
    int hops = moveOnlyOneSide(entries, free);
    hops += moveOnlyOneFreeSide(entries, free);
    hops += moveRandomSide(entries, free);
    return hops;
}

void FurballTransferState::allFurballs(Entries& entries, FreeCells& free) {
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->exists || cell->kind == Tile::NoCell || !cell->isAvailable()) continue;
        if (cell->hasAny({Tile::Chest, Tile::Chest2, Tile::Dandelion, Tile::CrystalBottle})) continue;
        if (!cell->hasFurball() || !cell->isFurballMoveable()) continue;
        FurballTransferData entry;
        entry.item = cell;
        possibleItems(entry);
        // A furball with no possible target gets no entry, so it does not count in the comparison
        // play makes.
        if (entry.targets.empty()) continue;
        // The furball's own cell is entered in advance. Once its furball has hopped away, another
        // one may move in; until then the hasFurball tests in the stages refuse it.
        free.insert(cell);
        free.insert(entry.targets.begin(), entry.targets.end());
        entries.push_back(entry);
    }
}

void FurballTransferState::possibleItems(FurballTransferData& entry) {
    entry.targets.clear();
    GameItemData* cell = entry.item;
    std::array<Page<GameItemData*>::Slice, 4> sides = logic->book.slice_side4(cell->coord, 1);
    for (int s = 0; s < 4; ++s) {
        if (sides[s].empty()) continue;
        GameItemData* n = sides[s].front();
        // The slice index is used directly as the side, so slice_side4 and TileSide have to keep
        // the same order.
        TileSide side = static_cast<TileSide>(s);
        // A fence stops the hop from either cell: on this cell's edge towards the neighbour, or on
        // the neighbour's edge facing back.
        if (!n || cell->fence.hasSide(side) || !n->exists || n->fence.hasSideOpposite(side)) continue;
        if (n->kind != Tile::Crystal && n->kind != Tile::Animal) continue;
        if (n->blocked) continue;
        // A neighbour holding a movable furball is listed too, because that furball may leave
        // during this same turn.
        bool movable = n->hasFurball() && n->isFurballMoveable();
        if (n->canBeCoverByMatch() || movable) entry.targets.push_back(n);
    }
}

int FurballTransferState::moveOnlyOneSide(Entries& entries, FreeCells& free) {
    return runStage(entries, free, &FurballTransferState::onlySide);
}

// Counts only the targets open at this moment: with targets A and B, where B still holds a
// furball, the entry goes to A.
int FurballTransferState::moveOnlyOneFreeSide(Entries& entries, FreeCells& free) {
    return runStage(entries, free, &FurballTransferState::onlyFreeSide);
}

int FurballTransferState::moveRandomSide(Entries& entries, FreeCells& free) {
    return runStage(entries, free, &FurballTransferState::randomSide);
}

// Passes repeat until one moves nothing, because a hop can open a cell for another furball. Take
// furballs on A and B and a plain C in a row, in the stage for one free side: the first pass finds
// nothing open for A and moves B to C, the second moves A to B, and the total is 2.
int FurballTransferState::runStage(Entries& entries, FreeCells& free, Choice choose) {
    int total = 0;
    while (!entries.empty()) {
        int hops = 0;
        for (FurballTransferData& entry : entries) {
            if (!entry.item) continue;
            GameItemData* target = (this->*choose)(entry, free);
            if (!target) continue;
            moveFurball(entry.item, target);
            // The entry is only marked as spent, since the loop is still walking the list;
            // checkFurballs removes it after the pass.
            entry.item = nullptr;
            free.erase(target);
            ++hops;
        }
        total += hops;
        if (hops == 0) break;
        checkFurballs(entries, free);
    }
    return total;
}

std::vector<GameItemData*> FurballTransferState::freeTargets(const FurballTransferData& entry,
                                                             const FreeCells& free) {
    std::vector<GameItemData*> result;
    for (GameItemData* t : entry.targets)
        if (!t->hasFurball() && free.count(t) != 0) result.push_back(t);
    return result;
}

GameItemData* FurballTransferState::onlySide(const FurballTransferData& entry, const FreeCells& free) {
    // Occupied targets count here as well, so a furball with one open and one occupied neighbour
    // is left to the next stage.
    if (entry.targets.size() != 1) return nullptr;
    GameItemData* t = entry.targets.front();
    return (!t->hasFurball() && free.count(t) != 0) ? t : nullptr;
}

GameItemData* FurballTransferState::onlyFreeSide(const FurballTransferData& entry, const FreeCells& free) {
    std::vector<GameItemData*> targets = freeTargets(entry, free);
    return targets.size() == 1 ? targets.front() : nullptr;
}

GameItemData* FurballTransferState::randomSide(const FurballTransferData& entry, const FreeCells& free) {
    std::vector<GameItemData*> targets = freeTargets(entry, free);
    if (targets.empty()) return nullptr;
    int n = static_cast<int>(targets.size());
    // A board without a level generator (tests, tools) takes the first free side.
    int pick = logic->random ? logic->random->rand(0, n - 1) : 0;
    // The clamp keeps the index inside the list whatever number the generator answers.
    return targets[static_cast<size_t>(std::clamp(pick, 0, n - 1))];
}

void FurballTransferState::checkFurballs(Entries& entries, FreeCells& free) {
    // Walking from the back means an erase shifts only entries that were already visited.
    for (size_t i = entries.size(); i-- > 0;) {
        FurballTransferData& entry = entries[i];
        if (entry.item) {
            auto gone = [&free](GameItemData* t) { return free.count(t) == 0; };
            // Cells claimed in the last pass are dropped from the remaining entries. Targets A and
            // B with A claimed become B alone, which onlySide can then choose in the next pass.
            entry.targets.erase(std::remove_if(entry.targets.begin(), entry.targets.end(), gone),
                                entry.targets.end());
        }
        if (!entry.item || entry.targets.empty()) entries.erase(entries.begin() + static_cast<long>(i));
    }
}

void FurballTransferState::moveFurball(GameItemData* from, GameItemData* to) {
    // The data change before the record is played, so later choices in the same turn already see
    // the source cell empty and the target taken.
    from->swap(to, Tile::Furball);
    GameBoardActionDataSet* record = GameBoardActionDataSet::create(
        GameItemActionType::FurballTransfer, GameBoardActionDataSet::NO_TIMEOUT,
        std::vector<IntCoord>{from->coord, to->coord});
    if (!record) return;
    record->callback = completion();
    if (logic->view) record->sprite = logic->view->eraseTileSprite(from->coord, TileLayer::Furball);
    logic->actions.append(GameBoardActionArray::Main, record);
}
