/*
 * Works out which cells the blasts of line, column and wrap specials reach. The manage overloads
 * gather them in sets and can chain through further specials, while cover counts hits and stops
 * after the blasts of its origins. Both take the area of a single special from blastArea. Results
 * are added to what the caller passes in, and in the chained walk the item set also serves as the
 * record of what has been visited.
 */
#include "resolve/TargetLogic.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "resolve/DestructionPlanLogic.h"

namespace {

bool holdsMain(const GameItemData* item) {
    return item != nullptr && item->exists && item->kind != Tile::NoCell;
}

// Pieces that protect the special under them from being set off.
bool shielded(const GameItemData* item) {
    return item->hasAny(
        {Tile::Chest, Tile::Chest2, Tile::Locker, Tile::Furball, Tile::Dandelion, Tile::CrystalBottle});
}

}  // namespace

// The item must not be null. Other kinds, a bird among them, have no fixed area and yield an empty
// list.
std::vector<GameItemData*> TargetLogic::blastArea(GameBoardLogic* logic, const GameItemData* item) {
    const Page<GameItemData*>& page = logic->book.view;
    switch (item->getAnimalType()) {
        case Tile::Line:
            return page.slice_horizontal(item->coord);
        case Tile::Column:
            return page.slice_vertical(item->coord);
        case Tile::Wrap:
            return page.slice_rhombus(item->coord, DestructionPlanLogic::WRAP_RADIUS);
        default:
            return {};
    }
}

// The list is not cleared, so true can also come from items that were in it before the call.
bool TargetLogic::specials(GameBoardLogic* logic, std::vector<GameItemData*>& out, const ItemFilter& filter) {
    for (GameItemData* item : logic->book.items) {
        if (item == nullptr || item->hasAny({Tile::Dandelion, Tile::CrystalBottle}) ||
            !item->isSpecialAnimal())
            continue;
        if (!filter || filter(item)) out.push_back(item);
    }
    return !out.empty();
}

// The starting special is blasted even if it is already in the set, which lets callers pass in
// cells they have collected. Specials met on the way are followed only when they are new to the
// set.
void TargetLogic::manage(GameBoardLogic* logic, const IntCoord& c, ItemSet& items, bool chain) {
    GameItemData* item = logic->book.get(c);
    if (!holdsMain(item) || !item->isAvailable() || !item->isSpecialAnimal() || shielded(item)) return;
    TileConst type = item->getAnimalType();
    if (type != Tile::Line && type != Tile::Column && type != Tile::Wrap) return;
    items.insert(item);
    std::vector<GameItemData*> area = blastArea(logic, item);
    std::vector<GameItemData*> kept;
    for (GameItemData* cell : area) {
        if (!holdsMain(cell) || items.count(cell) != 0) continue;
        // Inserting before the recursion is what ends a chain: two specials that hit each other
        // are each entered once and then passed over.
        items.insert(cell);
        kept.push_back(cell);
    }
    if (!chain) return;
    for (GameItemData* cell : kept) manage(logic, cell->coord, items, chain);
}

// The returned size is that of the whole set, earlier contents included.
unsigned long TargetLogic::manage(GameBoardLogic* logic, const std::vector<IntCoord>& cells, ItemSet& items,
                                  bool chain) {
    for (const IntCoord& c : cells) manage(logic, c, items, chain);
    return items.size();
}

void TargetLogic::manage(GameBoardLogic* logic, const IntCoord& c, std::set<IntCoord>& cells, bool chain) {
    // The chain runs on a set of its own, so coordinates already in cells do not cut it short.
    ItemSet items;
    manage(logic, c, items, chain);
    for (const GameItemData* item : items) cells.insert(item->coord);
}

void TargetLogic::manage(GameBoardLogic* logic, const std::vector<IntCoord>& from, std::set<IntCoord>& cells,
                         bool chain) {
    for (const IntCoord& c : from) manage(logic, c, cells, chain);
}

unsigned long TargetLogic::manage(GameBoardLogic* logic, std::map<IntCoord, ItemSet>& reach, bool chain) {
    if (reach.empty()) {
        // Indexing alone creates the empty entry that the loop below fills.
        for (const GameItemData* item : logic->book.view.items)
            if (item != nullptr) reach[item->coord];
    }
    for (auto it = reach.begin(); it != reach.end();) {
        manage(logic, it->first, it->second, chain);
        // erase returns the following entry, which keeps the walk valid while cells are dropped.
        it = it->second.empty() ? reach.erase(it) : std::next(it);
    }
    return reach.size();
}

// Duplicates are kept, and cover then counts such an item once for each time it is listed.
void TargetLogic::Coverer::addOrigins(const std::vector<GameItemData*>& items) {
    for (GameItemData* item : items)
        if (holdsMain(item)) origins.push_back(item);
}

void TargetLogic::Coverer::clear() {
    hits.clear();
    origins.clear();
    gold.clear();
    source = nullptr;
}

// An origin is marked gold if it lies on gold floor or the source does, and a gold special passes
// the mark to the cells it hits.
void TargetLogic::cover(GameBoardLogic* logic, Coverer& coverer) {
    bool goldSource = coverer.source != nullptr && coverer.source->has(Tile::GoldFloor);
    std::vector<GameItemData*> noted;
    for (GameItemData* origin : coverer.origins) {
        if (origin == nullptr || !origin->exists || origin->vacant) continue;
        ++coverer.hits[origin];
        if (origin->isSpecialAnimal()) noted.push_back(origin);
        if (origin->has(Tile::GoldFloor) || goldSource) coverer.gold.insert(origin);
    }
    // Origins are all counted and marked before any blast. Specials that are merely hit do not go
    // off in turn, but a later origin that has been given gold spreads it too.
    for (GameItemData* special : noted) {
        bool spreadsGold = coverer.gold.count(special) != 0;
        for (GameItemData* cell : blastArea(logic, special)) {
            if (!holdsMain(cell)) continue;
            ++coverer.hits[cell];
            if (spreadsGold) coverer.gold.insert(cell);
        }
    }
}

// Items with equal sums may come out in any order, since std::sort is not stable.
void TargetLogic::sort(std::vector<GameItemData*>& items) {
    std::sort(items.begin(), items.end(), [](const GameItemData* a, const GameItemData* b) {
        return a->levelSum({7, 31, 281, 331, 335}) < b->levelSum({7, 31, 281, 331, 335});
    });
}
