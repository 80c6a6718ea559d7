#pragma once

#include <vector>

#include "board/BoardChanges.h"
#include "board/GameItemData.h"
#include "board/PassCheck.h"

// One walk of a per-frame pass over a run [first, end) of the book's cells,
// in book order (up) or backwards (down). It visits the members of the pass's
// set and drops a member once it no longer answers `keeps`; a cell it visits
// answers `acts` before `visit` runs on it. In the checking mode it walks every
// cell of the run instead, acts where the whole walk would, and compares that
// with what the set alone would have done at the same cell and moment.
class CellWalk {
public:
    template <class Acts, class Keeps, class Visit>
    static void up(BoardChanges& changes, BoardChanges::Pass pass, const char* name,
                   const std::vector<GameItemData*>& items, int first, int end, Acts acts, Keeps keeps,
                   Visit visit) {
        BoardChanges::Set& set = changes.set(pass);
        if (PassCheck::on()) {
            for (int i = first; i < end; ++i) step(changes, set, name, items, i, acts, keeps, visit);
            return;
        }
        for (int i = set.next(first); i >= 0 && i < end; i = set.next(i + 1)) {
            GameItemData* cell = items[static_cast<size_t>(i)];
            if (cell != nullptr && acts(cell)) visit(cell);
            if (cell == nullptr || !keeps(cell)) set.remove(i);
        }
    }

    template <class Acts, class Keeps, class Visit>
    static void down(BoardChanges& changes, BoardChanges::Pass pass, const char* name,
                     const std::vector<GameItemData*>& items, int first, int end, Acts acts, Keeps keeps,
                     Visit visit) {
        BoardChanges::Set& set = changes.set(pass);
        if (PassCheck::on()) {
            for (int i = end - 1; i >= first; --i) step(changes, set, name, items, i, acts, keeps, visit);
            return;
        }
        for (int i = set.previous(end - 1); i >= first; i = set.previous(i - 1)) {
            GameItemData* cell = items[static_cast<size_t>(i)];
            if (cell != nullptr && acts(cell)) visit(cell);
            if (cell == nullptr || !keeps(cell)) set.remove(i);
        }
    }

    // The checking mode: every member that answers `keeps` must be in the set.
    template <class Keeps>
    static void checkKept(BoardChanges& changes, BoardChanges::Pass pass, const char* name,
                          const std::vector<GameItemData*>& items, Keeps keeps) {
        const BoardChanges::Set& set = changes.set(pass);
        for (size_t i = 0; i < items.size() && !PassCheck::failed(); ++i) {
            const GameItemData* cell = items[i];
            if (cell != nullptr && keeps(cell) && !set.has(static_cast<int>(i)))
                PassCheck::same(changes.frame(), name, cell->coord, false, true);
        }
    }

private:
    template <class Acts, class Keeps, class Visit>
    static void step(BoardChanges& changes, BoardChanges::Set& set, const char* name,
                     const std::vector<GameItemData*>& items, int i, Acts& acts, Keeps& keeps, Visit& visit) {
        GameItemData* cell = items[static_cast<size_t>(i)];
        bool member = set.has(i);
        bool scanned = cell != nullptr && acts(cell);
        if (cell != nullptr) PassCheck::same(changes.frame(), name, cell->coord, member && scanned, scanned);
        if (scanned) visit(cell);
        if (member && (cell == nullptr || !keeps(cell))) set.remove(i);
    }
};
