/*
 * Turns the unfinished goals of a level into groups of board cells worth hitting, and checks a set
 * of hits against those groups. TargetLogic::group takes its keys from the goals or from the
 * caller, and find sends each key to a helper that fills the groups for that kind of tile. The
 * result sits in the entries of a Grouper, whose methods later compare it with the hits counted in
 * a Coverer. The groups hold plain pointers to cells, so a Grouper describes the board as it stood
 * when group ran.
 */
#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GameItemStatusType.h"
#include "board/TileSide.h"
#include "resolve/TargetLogic.h"

namespace {

using Key = TargetLogic::Key;
using Group = TargetLogic::Group;

// A cell without such a layer gives 0, which never matches the non-zero colour find compares it
// with.
AnimalTypeConfig colorOf(const GameItemData* cell, TileConst kind) {
    if (cell->kind == kind) return cell->property.color;
    const GameItemProperty* layer = cell->layer(kind);
    return layer != nullptr ? layer->color : 0;
}

bool accepted(const TargetLogic::KeyFilter& filter, const Key& key, GameItemData* item) {
    return !filter || filter(key, item);
}

std::vector<GameItemData*> itemsOf(GameBoardLogic* logic, const Key& key) {
    std::vector<GameItemData*> items;
    TargetLogic::find(logic, items, key);
    return items;
}

// Unlike find, this ignores the cell's status, so a cell that find passes over for its status can
// still be part of a way.
bool walkable(const GameItemData* cell) {
    return cell != nullptr && cell->exists && cell->kind != Tile::NoCell && cell->isAvailable() &&
           !cell->isNonerasbleBlock();
}

// The cells an ingredient would pass on its way down to a rabbit hat or a fence.
std::vector<GameItemData*> ingredientWay(GameBoardLogic* logic, GameItemData* ingredient) {
    std::vector<GameItemData*> way;
    // An ingredient already on a hat has nothing left to pass, so its way is empty.
    if (ingredient->has(Tile::RabbitHat)) return way;
    GameItemData* at = ingredient;
    while (true) {
        // A portal entrance continues at its exit; otherwise the way goes one row down. From row 3
        // with a hat in row 6 and no portal or fence, it holds rows 4, 5 and 6.
        IntCoord next = at->hasPortalEnter() ? at->getPortalExit()
                                             : IntCoord{at->coord.row + 1, at->coord.column, at->coord.page};
        GameItemData* cell = logic->book.get(next);
        // One impassable cell discards the whole way, including the cells gathered so far, because
        // the ingredient could not get through.
        if (!walkable(cell)) return {};
        way.push_back(cell);
        const GameItemData* below = logic->book.get(IntCoord{next.row + 1, next.column, next.page});
        // The fence under a cell may be stored on either side of the edge, as this cell's bottom
        // or the lower cell's top. The lower cell may be null.
        bool fenced =
            cell->fence.hasSide(TileSideBottom) || (below != nullptr && below->fence.hasSide(TileSideTop));
        // The size test ends the loop when portals lead back into the way: a way longer than the
        // board's item list must have repeated a cell.
        if (fenced || cell->has(Tile::RabbitHat) || way.size() > logic->book.items.size()) return way;
        at = cell;
    }
}

void addSingles(std::vector<Group>& groups, const std::vector<GameItemData*>& items, const Key& key,
                const TargetLogic::KeyFilter& filter) {
    for (GameItemData* item : items)
        if (accepted(filter, key, item)) groups.push_back(Group{item});
}

// Cells on the way become the groups, not the ingredients themselves. A cell on the ways of two
// ingredients yields a group for each.
void findIngredients(GameBoardLogic* logic, std::vector<Group>& groups, const Key& key,
                     const TargetLogic::KeyFilter& filter) {
    for (GameItemData* ingredient : itemsOf(logic, {Tile::Ingredient, 0}))
        addSingles(groups, ingredientWay(logic, ingredient), key, filter);
}

void findTarots(GameBoardLogic* logic, std::vector<Group>& groups, const Key& key,
                const TargetLogic::KeyFilter& filter) {
    for (GameItemData* card : itemsOf(logic, {Tile::Tarot, 0})) {
        // The card can be the cell's own tile or a layer on it; its first coordinate gives the
        // other corner of the rectangle searched for ice. A card without coordinates is skipped.
        const GameItemProperty* layer =
            card->kind == Tile::Tarot ? &card->property : card->layer(Tile::Tarot);
        if (layer == nullptr || layer->coords.empty()) continue;
        std::vector<GameItemData*> iced;
        for (GameItemData* cell : logic->book.slice_rectangle(card->coord, layer->coords.front()))
            if (cell != nullptr && cell->has(Tile::Ice)) iced.push_back(cell);
        addSingles(groups, iced, key, filter);
    }
}

// Walks the view itself instead of using itemsOf, so neither isAvailable nor the status is tested
// here.
void findGoldFloors(GameBoardLogic* logic, std::vector<Group>& groups, const Key& key,
                    const TargetLogic::KeyFilter& filter) {
    std::vector<GameItemData*> cells;
    for (GameItemData* cell : logic->book.view.items)
        if (cell != nullptr && cell->exists && cell->isProductGoldFloorEnable()) cells.push_back(cell);
    addSingles(groups, cells, key, filter);
}

void findHoney(GameBoardLogic* logic, std::vector<Group>& groups, const Key& key,
               const TargetLogic::KeyFilter& filter) {
    std::vector<GameItemData*> items = itemsOf(logic, {Tile::HoneyPuddle, 0});
    // A cell holding both a puddle and a jar is added once, so it makes one group rather than two.
    for (GameItemData* jar : itemsOf(logic, {Tile::HoneyJar, 0}))
        if (std::find(items.begin(), items.end(), jar) == items.end()) items.push_back(jar);
    addSingles(groups, items, key, filter);
}

void findRafflesias(GameBoardLogic* logic, std::vector<Group>& groups, const Key& key,
                    const TargetLogic::KeyFilter& filter) {
    for (GameItemData* item : itemsOf(logic, {Tile::Rafflesia, 0})) {
        // Only the cell with empty coords stands for the whole plant, and the filter is asked
        // about that cell alone.
        if (!item->property.coords.empty() || !accepted(filter, key, item)) continue;
        const IntCoord& c = item->coord;
        Group group{item};
        // Adds the right, lower and lower-right neighbours. For a plant at row 2, column 3 these
        // are (2,4), (3,3) and (3,4); a null neighbour is left out.
        for (const IntCoord& next :
             {IntCoord{c.row, c.column + 1, c.page}, IntCoord{c.row + 1, c.column, c.page},
              IntCoord{c.row + 1, c.column + 1, c.page}})
            if (GameItemData* cell = logic->book.get(next)) group.insert(cell);
        groups.push_back(group);
    }
}

void findCrowns(GameBoardLogic* logic, std::vector<Group>& groups, const Key& key,
                const TargetLogic::KeyFilter& filter) {
    for (GameItemData* chest : itemsOf(logic, {Tile::Chest, 0})) {
        if (!accepted(filter, key, chest)) continue;
        // A chest at level 1 counts only while it has a crown; at any other level it counts either
        // way.
        if (chest->level(Tile::Chest) == 1 && !chest->has(Tile::Crown)) continue;
        groups.push_back(Group{chest});
    }
}

// The group must not be empty, since its first cell is dereferenced; covered tests that
// beforehand.
bool passes(const TargetLogic::Coverer& coverer, TileConst kind, const Group& group) {
    auto hitsOf = [&coverer](GameItemData* item) -> long {
        auto found = coverer.hits.find(item);
        return found == coverer.hits.end() ? 0 : static_cast<long>(found->second);
    };
    GameItemData* first = *group.begin();
    long hits = hitsOf(first);
    switch (kind) {
        case Tile::Tarot:
        case Tile::Ice:
            // The hits have to reach the ice level: level 2 needs 2 hits. The test for more than 0
            // keeps an untouched cell of level 0 from passing.
            return hits > 0 && hits >= first->level(Tile::Ice);
        case Tile::GoldFloor:
            // Enough hits are not sufficient here; the cell must also be in the coverer's gold
            // set.
            return hits > 0 && hits >= first->level(0) && coverer.gold.count(first) != 0;
        case Tile::RafflesiaHit:
        case Tile::Rafflesia: {
            auto own = std::find_if(group.begin(), group.end(),
                                    [](const GameItemData* item) { return item->property.coords.empty(); });
            // Without a cell of empty coords, or with its level used up, nothing more is needed.
            if (own == group.end() || (*own)->level(0) <= 0) return true;
            long needed = (*own)->level(0);
            // One cell has to take all the hits itself. At level 2, one hit on each of two cells
            // fails, while two on any single cell pass.
            return std::any_of(group.begin(), group.end(),
                               [&](GameItemData* item) { return hitsOf(item) >= needed; });
        }
        case Tile::Crown:
            return hits > 0 && hits >= first->level(Tile::Chest);
        default:
            return hits > 0 && hits >= first->level(0);
    }
}

}  // namespace

// Appends to out without clearing it, so the result is also true when out already held cells.
bool TargetLogic::find(GameBoardLogic* logic, std::vector<GameItemData*>& out, const Key& key) {
    for (GameItemData* cell : logic->book.view.items) {
        if (cell == nullptr || !cell->exists || !cell->isAvailable() || cell->isNonerasbleBlock()) continue;
        if (!cell->has(key.first)) continue;
        if (cell->status != ItemStatus::None && cell->status != ItemStatus::FallEnded) continue;
        // Colour 0 in the key means any colour.
        if (key.second != 0 && colorOf(cell, key.first) != key.second) continue;
        out.push_back(cell);
    }
    return !out.empty();
}

bool TargetLogic::find(GameBoardLogic* logic, std::vector<GameItemData*>& out, TileConst kind) {
    return find(logic, out, Key{kind, 0});
}

// Starts from an empty list, unlike the overload that collects cells. Only the default branch
// matches the key's colour; the other kinds search regardless of it and merely hand the key to the
// filter.
bool TargetLogic::find(GameBoardLogic* logic, std::vector<Group>& groups, const Key& key,
                       const KeyFilter& filter) {
    groups.clear();
    switch (key.first) {
        case Tile::Ingredient:
            findIngredients(logic, groups, key, filter);
            break;
        case Tile::Tarot:
            findTarots(logic, groups, key, filter);
            break;
        case Tile::GoldFloor:
            findGoldFloors(logic, groups, key, filter);
            break;
        case Tile::HoneyPuddle:
            findHoney(logic, groups, key, filter);
            break;
        case Tile::RafflesiaHit:
        case Tile::Rafflesia:
            findRafflesias(logic, groups, key, filter);
            break;
        // Yields no groups, so find returns false and group keeps no entry for it.
        case Tile::ExploreTarget:
            break;
        case Tile::Crown:
            findCrowns(logic, groups, key, filter);
            break;
        default:
            addSingles(groups, itemsOf(logic, key), key, filter);
            break;
    }
    return !groups.empty();
}

bool TargetLogic::find(GameBoardLogic* logic, std::vector<Group>& groups, TileConst kind,
                       const KeyFilter& filter) {
    return find(logic, groups, Key{kind, 0}, filter);
}

// One unfinished goal with a single group is enough for true; no filter is applied.
bool TargetLogic::has(GameBoardLogic* logic) {
    for (const GameTarget& goal : logic->targets.targets) {
        if (goal.count >= goal.total) continue;
        std::vector<Group> groups;
        if (find(logic, groups, Key{goal.kind, goal.color}, nullptr)) return true;
    }
    return false;
}

unsigned long TargetLogic::group(GameBoardLogic* logic, Grouper& grouper, const KeyFilter& filter,
                                 const std::vector<Key>& keys) {
    if (keys.empty()) {
        for (const GameTarget& goal : logic->targets.targets) {
            // Skipping finished goals also keeps the subtraction below positive before it is cast
            // to unsigned.
            if (goal.total <= goal.count) continue;
            Key key{goal.kind, goal.color};
            Grouper::Entry& entry = grouper.entries[key];
            // Replaces whatever an earlier call left under this key, while entries of other keys
            // stay and count in the result. With total 20 and count 14, 6 groups are required; for
            // Tarot that number gives way to the number of groups found.
            entry = Grouper::Entry{static_cast<unsigned long>(goal.total - goal.count), {}};
            if (!find(logic, entry.groups, key, filter))
                grouper.entries.erase(key);
            else if (key.first == Tile::Tarot)
                entry.required = entry.groups.size();
        }
        return grouper.entries.size();
    }
    // For keys named by the caller, every group found is required, so enough holds for them from
    // the start.
    for (const Key& key : keys) {
        Grouper::Entry& entry = grouper.entries[key];
        entry = Grouper::Entry{};
        if (!find(logic, entry.groups, key, filter))
            grouper.entries.erase(key);
        else
            entry.required = entry.groups.size();
    }
    return grouper.entries.size();
}

unsigned long TargetLogic::group(GameBoardLogic* logic, Grouper& grouper, const ItemFilter& filter,
                                 const std::vector<Key>& keys) {
    KeyFilter wrapped = nullptr;
    // An empty filter stays empty: wrapped, it would look set to accepted, which would then call
    // it.
    if (filter) wrapped = [filter](const Key&, GameItemData* item) { return filter(item); };
    return group(logic, grouper, wrapped, keys);
}

// True for a Grouper without entries, as is covered.
bool TargetLogic::Grouper::enough() const {
    return std::all_of(entries.begin(), entries.end(),
                       [](const auto& entry) { return entry.second.groups.size() >= entry.second.required; });
}

bool TargetLogic::Grouper::has(TileConst kind) const {
    return std::any_of(entries.begin(), entries.end(),
                       [kind](const auto& entry) { return entry.first.first == kind; });
}

// Every group has to pass, not just the required number: with 6 required and 9 found, all 9 must
// be hit.
bool TargetLogic::Grouper::covered(const Coverer& coverer) const {
    for (const auto& entry : entries) {
        for (const Group& group : entry.second.groups)
            if (group.empty() || !passes(coverer, entry.first.first, group)) return false;
        if (entry.second.groups.size() < entry.second.required) return false;
    }
    return true;
}

// A single hit on any grouped cell suffices, whatever its level.
bool TargetLogic::Grouper::effected(const Coverer& coverer) const {
    for (const auto& entry : entries)
        for (const Group& group : entry.second.groups)
            for (GameItemData* item : group) {
                auto found = coverer.hits.find(item);
                if (found != coverer.hits.end() && found->second > 0) return true;
            }
    return false;
}

// Adds to out, so the returned size includes cells already there; a cell shared by groups counts
// once.
unsigned long TargetLogic::Grouper::targets(ItemSet& out) const {
    for (const auto& entry : entries)
        for (const Group& group : entry.second.groups) out.insert(group.begin(), group.end());
    return out.size();
}
