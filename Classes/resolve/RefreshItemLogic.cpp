/*
 * Tells whether the visible page still has a swap that matches and, when it has none, rearranges
 * its plain pieces until one exists. The check rates cells with their lower and right neighbours;
 * tryRefresh permutes kind and property among fixed cells and puts each arrangement to that same
 * check. On success the coord fields hold where each piece came from, so runRefreshAction has to
 * follow: it turns them into flight records and restores the coordinates.
 */
#include "resolve/RefreshItemLogic.h"

#include <algorithm>
#include <random>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/TileSide.h"
#include "os/Random.h"
#include "resolve/SwapItemLogic.h"
#include "resolve/SwapSearchBoard.h"

namespace {

constexpr int FLIGHT_FRAMES = 100000;

// A Fisher-Yates shuffle from the front: slot i swaps with a random slot between i and the end, so
// each order is equally likely. With 5 cells, i = 3 draws 0 or 1. The bound is written i + 1 <
// size because size - 1 would wrap around for an empty list.
void shuffle(std::vector<GameItemData*>& cells, std::minstd_rand& generator) {
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
        std::uniform_int_distribution<size_t> draw(0, cells.size() - i - 1);
        size_t j = draw(generator);
        if (j != 0) std::swap(cells[i], cells[i + j]);
    }
}

int unmovedCount(const std::vector<GameItemData*>& shuffled, const std::vector<GameItemData*>& original) {
    int count = 0;
    for (size_t i = 0; i < shuffled.size(); ++i) count += shuffled[i] == original[i] ? 1 : 0;
    return count;
}

// The cell objects keep their places in the book and only take over another piece's contents.
// These are read from copies, since the cells are overwritten one after another.
void givePieces(const std::vector<GameItemData*>& cells, const std::vector<GameItemData>& saved) {
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->set(saved[i].kind, saved[i].property);
}

// The slot coordinate of the i-th cell of the visible page.
IntCoord slotOf(const Page<GameItemData*>& view, int i) {
    IntCoord rel = view.coord(i);
    return IntCoord{view.origin.row + rel.row, view.origin.column + rel.column, view.origin.page + rel.page};
}

}  // namespace

// Looking down and right is enough when a whole page is walked: the pairs above and to the left
// are tried from the other cell's turn.
bool RefreshItemLogic::hasMoveFrom(GameBoardLogic* logic, const GameItemData* cell) {
    static const IntCoord NEIGHBOURS[] = {{1, 0, 0}, {0, 1, 0}};
    for (const IntCoord& step : NEIGHBOURS) {
        IntCoord other = cell->coord + step;
        if (!logic->book.get(other)) continue;
        if (SwapItemLogic::trySwap(logic, SwapItemLogic::Pair{cell->coord, other}, true) >=
            SwapResult::FirstMatch)
            return true;
    }
    return false;
}

bool RefreshItemLogic::checkNeedRefresh(GameBoardLogic* logic) {
    return !logic || checkNeedRefresh(logic, logic->book.view.items);
}

bool RefreshItemLogic::checkNeedRefresh(GameBoardLogic* logic, const std::vector<GameItemData*>& cells) {
    if (!logic) return true;
    // The pairs are rated from the search's board where it can tell, as hasMoveFrom rates them.
    const SwapSearchBoard board(logic, {});
    static const TileSide SIDES[] = {TileSideBottom, TileSideRight};
    static const IntCoord STEPS[] = {{1, 0, 0}, {0, 1, 0}};
    for (const GameItemData* cell : cells) {
        if (!cell) continue;
        const int at = board.consistent() ? board.indexOf(cell->coord) : -1;
        // A cell that the search board cannot place is rated by trial swaps instead; the same
        // fallback serves a single neighbour below.
        if (at < 0) {
            if (hasMoveFrom(logic, cell)) return false;
            continue;
        }
        for (size_t k = 0; k < 2; ++k) {
            if (!logic->book.get(cell->coord + STEPS[k])) continue;
            SwapItemResultType result =
                board.neighbour(at, SIDES[k]) >= 0
                    ? board.rate(at, SIDES[k]).result
                    : SwapItemLogic::trySwap(logic, {cell->coord, cell->coord + STEPS[k]}, true);
            if (result >= SwapResult::FirstMatch) return false;
        }
    }
    return true;
}

bool RefreshItemLogic::checkNeedRefresh(GameBoardLogic* logic, const std::set<GameItemData*>& cells) {
    return checkNeedRefresh(logic, std::vector<GameItemData*>(cells.begin(), cells.end()));
}

std::vector<GameItemData*> RefreshItemLogic::candidates(GameBoardLogic* logic) {
    std::vector<GameItemData*> cells;
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->exists) continue;
        if ((cell->isNormalAnimal() || cell->kind == Tile::AddStep) && cell->canBeSwap())
            cells.push_back(cell);
    }
    return cells;
}

bool RefreshItemLogic::arrangementWorks(GameBoardLogic* logic, const std::vector<GameItemData*>& cells) {
    for (const GameItemData* cell : cells) {
        // A line made by the shuffle must contain a shuffled cell, so the other cells need no
        // test.
        if (logic->checkMatchQuick(cell->coord, cell->property.color)) return false;
    }
    return !checkNeedRefresh(logic);
}

bool RefreshItemLogic::tryRefresh(GameBoardLogic* logic) {
    if (!logic) return false;
    const std::vector<GameItemData*> original = candidates(logic);
    if (original.size() < 3) return false;
    std::vector<GameItemData> saved;
    saved.reserve(original.size());
    for (const GameItemData* cell : original) saved.push_back(*cell);
    // One generator for all attempts: reseeding from a coarse or frozen clock
    // would draw the same arrangement every time.
    std::minstd_rand generator = sys::clockSeededMinstd();
    std::vector<GameItemData*> cells = original;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        // Mixed again while two or more pieces keep their place; a single one may stay.
        do {
            shuffle(cells, generator);
        } while (unmovedCount(cells, original) > 1);
        givePieces(cells, saved);
        if (arrangementWorks(logic, cells)) {
            // cells[i] now shows the piece that stood at saved[i].coord. This is written only
            // after the checks, which read coord as the cell's real position.
            for (size_t i = 0; i < cells.size(); ++i) cells[i]->coord = saved[i].coord;
            return true;
        }
        // Undoes the attempt, so when all attempts fail the board is left as it was found.
        cells = original;
        givePieces(cells, saved);
    }
    return false;
}

void RefreshItemLogic::runRefreshAction(GameBoardLogic* logic, bool booster,
                                        const std::function<void()>& callback) {
    if (!logic) return;
    const Page<GameItemData*>& view = logic->book.view;
    for (size_t i = 0; i < view.items.size(); ++i) {
        GameItemData* cell = view.items[i];
        if (!cell) continue;
        IntCoord slot = slotOf(view, static_cast<int>(i));
        if (cell->coord == slot) continue;
        GameBoardActionDataSet* record = GameBoardActionDataSet::create(
            GameItemActionType::PassRefreshItemFlying, FLIGHT_FRAMES, SwapItemLogic::Pair{cell->coord, slot});
        if (booster) {
            logic->actions.append(GameBoardActionArray::Booster, record);
        } else {
            // Each flight carries the callback, not just the last one.
            record->callback = callback;
            logic->actions.append(GameBoardActionArray::Main, record);
        }
        // Ends the borrowed use of coord; from here it names the cell's own slot again, and a
        // repeated call finds nothing to fly.
        cell->coord = slot;
    }
}
