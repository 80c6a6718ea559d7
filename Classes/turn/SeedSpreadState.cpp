/*
 * Copies the animal of a fully grown source cell onto other plain animals. isMatched pairs each
 * source with its aims and marks them as taken, then play writes the copies into the board data
 * and queues one record per source. When the last record is done, onComplete checks the board for
 * new matches.
 */
#include "turn/SeedSpreadState.h"

#include <algorithm>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "os/Random.h"
#include "resolve/ItemHalfStableCheckLogic.h"

namespace {
constexpr int DEFAULT_AIMS = 3;
}

void SeedSpreadState::onComplete() {
    BaseStableState::onComplete();
    if (pendingCount != 0) return;
    // The copies may have made lines of their own.
    ItemHalfStableCheckLogic::checkAllMapWithNoMove(logic);
    logic->setNeedCheckFalling(false);
}

int SeedSpreadState::getAimMaxSize(int, int) const {
    // Both arguments are ignored: roosts of 0 gives 3 aims, roosts of 5 gives 5.
    return logic->roosts == 0 ? DEFAULT_AIMS : logic->roosts;
}

bool SeedSpreadState::isMatched() {
    sources.clear();
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->isAvailable() || !cell->has(_kinds.source) || !cell->isMaxGrade(_kinds.source))
            continue;
        std::vector<GameItemData*> aims;
        getAims(cell->kind, cell->property.color, cell->specialType, aims);
        // A grown source without aims is left out, so its layer is not reset and it can be tried
        // again at a later pass.
        if (!aims.empty()) sources.emplace_back(cell, std::move(aims));
    }
    return !sources.empty();
}

bool SeedSpreadState::candidate(const GameItemData* cell) const {
    // An aimed mark other than 0 means another source has already claimed the cell.
    if (!cell || !cell->exists || cell->aimed != 0 || !cell->isNormalAnimal()) return false;
    for (TileConst kind : _kinds.excluded) {
        if (cell->has(kind)) return false;
    }
    return !cell->hasFurball() && cell->isAvailable() && !cell->hasChest();
}

void SeedSpreadState::getAims(TileConst, AnimalTypeConfig color, int specialType,
                              std::vector<GameItemData*>& aims) {
    aims.clear();
    std::vector<GameItemData*> others;
    bool preferredSeen = false;
    // Relies on the special types from Line to Wrap being consecutive values.
    const bool striped = specialType >= SpecialType::Line && specialType <= SpecialType::Wrap;
    const bool colored = color >= AnimalColor::First && color <= AnimalColor::Last;
    for (GameItemData* cell : logic->book.view.items) {
        if (!candidate(cell)) continue;
        const bool preferred = cell->has(_kinds.preferred);
        preferredSeen = preferredSeen || preferred;
        if (specialType == SpecialType::Bird) {
            aims.push_back(cell);
        } else if (striped) {
            (preferred || cell->property.color == color ? aims : others).push_back(cell);
        } else if (!colored || cell->property.color != color) {
            // A plain source never copies itself onto its own colour.
            aims.push_back(cell);
        }
    }
    if (aims.size() >= 2) {
        sys::clockShuffle(aims);
        if (preferredSeen) {
            const TileConst preferred = _kinds.preferred;
            // Preferred cells move to the front so that the cut below drops them last. With a
            // limit of 3 and five aims, two of them preferred, both stay and one random other
            // joins them.
            std::partition(aims.begin(), aims.end(), [preferred](GameItemData* c) { return c->has(preferred); });
        }
    }
    const size_t limit = static_cast<size_t>(getAimMaxSize(0, 0));
    if (aims.size() > limit) {
        aims.resize(limit);
    } else if (aims.size() < limit) {
        if (others.size() >= 2) sys::clockShuffle(others);
        // Tops up from the second choice: one aim, four others and a limit of 3 end with three
        // aims, two of them from others.
        while (!others.empty() && aims.size() < limit) {
            aims.push_back(others.back());
            others.pop_back();
        }
    }
    // Later sources of the same settling take other cells.
    for (GameItemData* aim : aims) aim->aimed = 1;
}

void SeedSpreadState::copyTo(const GameItemData* source, GameItemData* aim) {
    aim->kind = source->kind;
    aim->changeItemType(source->property.color, source->specialType);
    aim->property.tile = source->property.tile;
    aim->property.counter = source->property.counter;
    if (aim != source) {
        aim->property.values = source->property.values;
        aim->property.coords = source->property.coords;
    }
    // Done last, as the block state has to be checked against the cell's new content.
    logic->checkItemBlock(aim->coord);
}

int SeedSpreadState::play() {
    // Sources play by row, then by column: row 2, column 5 comes before row 3, column 1.
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) {
        const IntCoord& ca = a.first->coord;
        const IntCoord& cb = b.first->coord;
        return ca.row != cb.row ? ca.row < cb.row : ca.column < cb.column;
    });
    for (const Source& source : sources) {
        GameItemData* cell = source.first;
        if (GameItemProperty* layer = kindOf(cell, _kinds.source)) layer->counter = 1;
        std::vector<IntCoord> targets;
        for (GameItemData* aim : source.second) {
            targets.push_back(aim->coord);
            // The board data changes right here, before the record plays; the record only carries
            // the target coordinates.
            copyTo(cell, aim);
        }
        queue(_kinds.type, {cell->coord})->targets = targets;
    }
    return static_cast<int>(sources.size());
}
