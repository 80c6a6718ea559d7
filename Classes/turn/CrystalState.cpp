/*
 * Redraws the colours of the open crystals by a backtracking search and queues a change record for
 * them. play() blanks the crystals, then scanMoves() picks the goal of the search: colours that
 * complete no line, colours that also spare the board a refresh, or colours that also make some
 * swap match. Trial colours are written straight onto the cells, and attempts counts them across
 * all searches of one run. queueRecords() reads those trial colours and puts the old ones back, so
 * it has to run last.
 */
#include "turn/CrystalState.h"

#include <algorithm>
#include <random>
#include <set>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "os/Random.h"
#include "resolve/RefreshItemLogic.h"
#include "resolve/SwapItemInfo.h"
#include "resolve/SwapItemLogic.h"

namespace {

constexpr int CHANGE_FRAMES = 36;

bool hasCrystal(const std::vector<GameItemData*>& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const GameItemData* i) { return i && i->kind == Tile::Crystal; });
}

bool contains(const std::vector<GameItemData*>& cells, const GameItemData* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// The next checker from i on that the search may change, or the list's end.
size_t nextFree(const CrystalState::Checkers& checkers, size_t i) {
    while (i < checkers.size() && checkers[i].frozen) ++i;
    return i;
}

// The nearest earlier checker the search may change, or the list's end for none.
size_t previousFree(const CrystalState::Checkers& checkers, size_t i) {
    // The body sees i - 1, so the search starts just before i. For i = 0 the loop ends at once and
    // the size comes back, which tryColor() takes as its end.
    while (i-- > 0)
        if (!checkers[i].frozen) return i;
    return checkers.size();
}

}  // namespace

void CrystalState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void CrystalState::onComplete() {
    completeTurn();
}

void CrystalState::onExit() {
    exitTurn();
}

int CrystalState::play() {
    attempts = 0;
    Checkers checkers;
    allCrystals(checkers, logic->book.view.items);
    if (checkers.empty()) return 0;
    bool success = false;
    switch (scanMoves()) {
        case Moves::None:
            success = searchMove(checkers);
            break;
        case Moves::Free:
            success = tryColor(checkers, nullptr, false);
            break;
        case Moves::OnCrystal:
            success = colorNearMoves(checkers);
            break;
    }
    queueRecords(checkers, success);
    return static_cast<int>(checkers.size());
}

void CrystalState::allCrystals(Checkers& checkers, const std::vector<GameItemData*>& cells) {
    for (GameItemData* cell : cells) {
        if (!cell || cell->kind != Tile::Crystal || !cell->isAvailable()) continue;
        if (cell->hasAny({Tile::Chest, Tile::Chest2, Tile::Dandelion, Tile::CrystalBottle, Tile::DyeFloor}))
            continue;
        Checker checker;
        checker.color = cell->property.color;
        checker.candidates = logic->levelColors;
        checker.colors = logic->levelColors;
        checker.item = cell;
        checkers.push_back(checker);
        // Blanked so that the old colour takes no part in the move scan or the search;
        // checker.color keeps it for queueRecords().
        cell->property.color = 0;
    }
}

CrystalState::Moves CrystalState::scanMoves() {
    Moves found = Moves::None;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->canBeSwap()) continue;
        // Looking only right and down meets each neighbouring pair once: the pair (2,3)-(2,4) is
        // tried from (2,3) alone.
        for (IntCoord other : {IntCoord{cell->coord.row, cell->coord.column + 1, cell->coord.page},
                               IntCoord{cell->coord.row + 1, cell->coord.column, cell->coord.page}}) {
            if (!logic->book.view.get(other)) continue;
            SwapItemInfo info({cell->coord, other}, true);
            if (SwapItemLogic::trySwap(logic, info, true) <= SwapResult::Allowed) continue;
            std::vector<GameItemData*> actors;
            info.actors(actors);
            // One move without a crystal settles the answer, while a move that needs a crystal is
            // only remembered and the scan goes on.
            if (!hasCrystal(actors)) return Moves::Free;
            found = Moves::OnCrystal;
        }
    }
    return found;
}

bool CrystalState::colorNearMoves(const Checkers& checkers) {
    const Page<GameItemData*>& page = logic->book.view;
    auto swappable = [](GameItemData*& c) { return (c && c->canBeSwap()) ? 1 : 0; };
    std::set<GameItemData*> cells;
    for (const Checker& checker : checkers) {
        if (checker.item->canBeSwap()) cells.insert(checker.item);
        for (GameItemData* near : page.slice_side(checker.item->coord, 2, swappable)) cells.insert(near);
    }
    // The search uses up candidates, so it runs on a copy. Its colours still reach queueRecords(),
    // because both lists point at the same cells.
    Checkers list = checkers;
    return tryColor(
        list, [this, &cells]() { return !RefreshItemLogic::checkNeedRefresh(logic, cells); }, false);
}

bool CrystalState::searchMove(Checkers& checkers) {
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->canBeSwap()) continue;
        if (searchMoveAt(checkers, cell)) return true;
        if (attempts >= MAX_ATTEMPTS) return false;
    }
    // The cells were all tried without finding a move, so the crystals settle for colours that
    // merely complete no line.
    return tryColor(checkers, nullptr, false);
}

bool CrystalState::searchMoveAt(Checkers& checkers, GameItemData* cell) {
    auto crystals = [](GameItemData*& c) {
        if (!c || !c->isMatchable()) return -1;
        return c->kind == Tile::Crystal ? 1 : 0;
    };
    std::vector<GameItemData*> near = logic->book.slice_side(cell->coord, 2, crystals);
    if (near.empty()) return false;
    Checkers nearList;
    for (const Checker& checker : checkers)
        if (contains(near, checker.item)) nearList.push_back(checker);
    if (nearList.empty()) return false;
    // nearList was copied before this freeze, so its checkers stay free: the outer search colours
    // the near crystals, while the inner search on the main list must leave them as they are.
    frozen(checkers, near, true);
    // Frozen first, each part in the order it came.
    std::stable_sort(checkers.begin(), checkers.end(),
                     [](const Checker& a, const Checker& b) { return a.frozen && !b.frozen; });
    auto test = [this, cell, &checkers]() {
        if (!SwapItemLogic::trySwapAndMatch(logic, cell->coord)) return false;
        if (tryColor(checkers, nullptr, false)) return true;
        resetColor(checkers, true, logic->levelColors);
        return false;
    };
    bool found = tryColor(nearList, test, false);
    // Thawed whether or not a move was found, since the search for the next cell, or the final
    // fallback, has to be able to colour these crystals again.
    frozen(checkers, near, false);
    return found;
}

bool CrystalState::pickColor(Checker& checker, bool first) {
    std::mt19937& engine = sys::sharedEngine();
    while (!checker.candidates.empty() && attempts < MAX_ATTEMPTS) {
        auto draw = [&engine, &checker]() {
            std::uniform_int_distribution<size_t> pick(0, checker.candidates.size() - 1);
            return pick(engine);
        };
        // The redraw below runs only while a colour other than the old one is left, so it can end:
        // with 4 as the old colour and {4} as candidates, 4 is kept and tested.
        size_t at = draw();
        // The first crystal must change whenever it can.
        bool other = std::any_of(checker.candidates.begin(), checker.candidates.end(),
                                 [&checker](AnimalTypeConfig c) { return c != checker.color; });
        while (first && other && checker.candidates[at] == checker.color) at = draw();
        AnimalTypeConfig color = checker.candidates[at];
        // A drawn colour is dropped whether it fits or not, so a return to this checker goes on
        // with the rest: after 2 is drawn from {1, 2, 3}, {1, 3} remain.
        checker.candidates.erase(checker.candidates.begin() + static_cast<long>(at));
        ++attempts;
        if (!logic->checkMatchQuick(checker.item->coord, color)) {
            checker.item->property.color = color;
            return true;
        }
    }
    return false;
}

// Walks the unfrozen checkers depth first. A checker that finds a colour passes on to the next;
// one that finds none steps back to the one before, which then draws from what it has left. Once
// the last is coloured the test decides, and a failed test makes the last checker draw again.
bool CrystalState::tryColor(Checkers& checkers, const Test& test, bool restore) {
    bool success = false;
    size_t i = nextFree(checkers, 0);
    size_t last = previousFree(checkers, checkers.size());
    while (i < checkers.size()) {
        Checker& checker = checkers[i];
        // If no colour fits, the cell stays blank, so earlier checkers are not judged against a
        // stale trial colour after the step back.
        checker.item->property.color = 0;
        if (!pickColor(checker, i == 0)) {
            // Refilled because the search may reach this checker again under different earlier
            // colours, which can make a rejected colour fit.
            checker.candidates = checker.colors;
            if (attempts >= MAX_ATTEMPTS) break;
            // Stepping back from the first free checker gives the list's end, so the loop stops
            // without success.
            i = previousFree(checkers, i);
            continue;
        }
        if (i != last) {
            i = nextFree(checkers, i + 1);
            continue;
        }
        if (!test || test()) {
            success = true;
            break;
        }
        if (attempts >= MAX_ATTEMPTS) break;
    }
    if (restore)
        for (Checker& checker : checkers) checker.item->property.color = checker.color;
    return success;
}

void CrystalState::frozen(Checkers& checkers, const std::vector<GameItemData*>& cells, bool value) {
    for (Checker& checker : checkers)
        if (contains(cells, checker.item)) checker.frozen = value;
}

void CrystalState::resetColor(Checkers& checkers, bool value, const std::vector<AnimalTypeConfig>& colors) {
    for (Checker& checker : checkers) {
        if (checker.frozen != value) continue;
        checker.candidates = colors;
        checker.colors = colors;
    }
}

void CrystalState::queueRecords(const Checkers& checkers, bool success) {
    for (const Checker& checker : checkers) {
        GameItemData* cell = checker.item;
        GameBoardActionDataSet* record = GameBoardActionDataSet::create(GameItemActionType::CrystalChange,
                                                                        static_cast<float>(CHANGE_FRAMES),
                                                                        std::vector<IntCoord>{cell->coord});
        if (record) {
            // After a failed search the record carries the old colour, so partial trial colours
            // never get into the records.
            record->value = success ? cell->property.color : checker.color;
            record->callback = completion();
            logic->actions.append(GameBoardActionArray::Main, record);
        }
        cell->property.color = checker.color;
    }
}
