#include <algorithm>
#include <map>
#include <random>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "os/Clock.h"
#include "resolve/SwapItemLogic.h"
#include "resolve/SwapItemLogicGrouper.h"
#include "resolve/TargetLogic.h"

namespace {

using ItemSet = std::set<GameItemData*>;

constexpr TileConst LINE = 54;
constexpr TileConst COLUMN = 55;
constexpr TileConst WRAP = 56;
constexpr TileConst BIRD = 57;
constexpr TileConst ANIMAL = 1;
constexpr TileConst ICE = 90;

// Right and below rate each pair once; given cells look all four ways.
const int FORWARD[2][2] = {{0, 1}, {1, 0}};
const int ALL_WAYS[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

bool isExcluded(const std::vector<IntCoord>& excluded, const IntCoord& c) {
    return std::find(excluded.begin(), excluded.end(), c) != excluded.end();
}

bool isLine(TileConst k) {
    return k == LINE || k == COLUMN;
}

void insertAll(ItemSet& items, const std::vector<GameItemData*>& cells) {
    for (GameItemData* cell : cells)
        if (cell != nullptr) items.insert(cell);
}

void insertCross(GameBoardLogic* logic, ItemSet& items, const IntCoord& c, int reach) {
    const Page<GameItemData*>& page = logic->book.view;
    for (int d = -reach; d <= reach; ++d) {
        insertAll(items, page.slice_horizontal(IntCoord{c.row + d, c.column, c.page}));
        insertAll(items, page.slice_vertical(IntCoord{c.row, c.column + d, c.page}));
    }
}

void insertWhere(GameBoardLogic* logic, ItemSet& items,
                 const std::function<bool(const GameItemData*)>& test) {
    for (GameItemData* cell : logic->book.view.items)
        if (cell != nullptr && test(cell)) items.insert(cell);
}

void insertColor(GameBoardLogic* logic, ItemSet& items, const GameItemData* of) {
    if (of == nullptr) return;
    AnimalTypeConfig color = of->property.color;
    insertWhere(logic, items, [color](const GameItemData* cell) {
        return cell->property.color == color && cell->canBeCoverByBirdAnimal();
    });
}

// The rough area a pair of pieces would clear.
void insertPairArea(GameBoardLogic* logic, ItemSet& items, const SwapItemInfo& info) {
    TileConst k0 = info.kinds[0];
    TileConst k1 = info.kinds[1];
    const IntCoord& c1 = info.cells[1];
    if (isLine(k0) && isLine(k1)) {
        insertCross(logic, items, c1, 0);
    } else if ((isLine(k0) && k1 == WRAP) || (k0 == WRAP && isLine(k1))) {
        insertCross(logic, items, c1, 1);
    } else if (k0 == BIRD && k1 == BIRD) {
        insertWhere(logic, items, [](const GameItemData* cell) {
            return cell->isItemCanBeCoverByBirdBrid() || cell->isBlockerCanBeCoverByBirdBrid() ||
                   cell->has(ICE);
        });
    } else if (k0 == BIRD && k1 == ANIMAL) {
        insertColor(logic, items, logic->book.get(c1));
    } else if (k0 == ANIMAL && k1 == BIRD) {
        insertColor(logic, items, logic->book.get(info.cells[0]));
    }
}

void insertMatches(GameBoardLogic* logic, ItemSet& items, const SwapItemInfo& info) {
    SwapItemLogic::swap(logic, info.cells);
    for (unsigned long side = 0; side < 2; ++side) {
        if (GameItemData* at = logic->book.get(info.cells[side])) items.insert(at);
        info.actors(side, items);
        std::vector<IntCoord> cells = info.actors(side);
        cells.insert(cells.begin(), info.cells[side]);
        TargetLogic::manage(logic, cells, items, true);
    }
    SwapItemLogic::swap(logic, info.cells);
}

// Seeded from the clock so that repeated hints vary between equal swaps.
void shuffleTop(std::vector<SwapItemInfo>& group, size_t count) {
    unsigned long seed = static_cast<unsigned long>(sys::nowMicros()) % 2147483647UL;
    std::minstd_rand generator(seed == 0 ? 1 : seed);
    for (size_t i = 0; i + 1 < count; ++i) {
        std::uniform_int_distribution<size_t> draw(i, count - 1);
        std::swap(group[i], group[draw(generator)]);
    }
}

}  // namespace

bool SwapItemLogic::groupTrySwap(GameBoardLogic* logic, Grouper& grouper, bool record,
                                 const std::vector<IntCoord>& excluded) {
    bool given = !grouper.cells.empty();
    // Board order either way: the view's cells lie row by row.
    std::vector<GameItemData*> starts;
    if (given) {
        starts.assign(grouper.cells.begin(), grouper.cells.end());
    } else {
        for (GameItemData* cell : logic->book.view.items)
            if (cell != nullptr) starts.push_back(cell);
    }
    const int(*ways)[2] = given ? ALL_WAYS : FORWARD;
    size_t wayCount = given ? 4 : 2;
    for (GameItemData* start : starts) {
        const IntCoord from = start->coord;
        if (isExcluded(excluded, from)) continue;
        for (size_t w = 0; w < wayCount; ++w) {
            IntCoord to{from.row + ways[w][0], from.column + ways[w][1], from.page};
            if (!logic->book.view.contains(to) || logic->book.get(to) == nullptr || isExcluded(excluded, to))
                continue;
            SwapItemInfo info(Pair{from, to}, record);
            SwapItemResultType result = trySwap(logic, info, excluded, true);
            if (result == SwapResult::None) continue;
            std::vector<SwapItemInfo>& group = grouper.groups[result];
            group.push_back(info);
            if (result < SwapResult::FirstPair) continue;
            // Pairs are found in both orders.
            std::swap(info.cells[0], info.cells[1]);
            info.second_clear(0);
            info.second_clear(1);
            trySwap(logic, info, excluded, true);
            group.push_back(info);
        }
        grouper.cells.insert(start);
    }
    return !grouper.groups.empty();
}

bool SwapItemLogic::mostSwap(GameBoardLogic* logic, SwapItemInfo& info, const Scorer& scorer) {
    Grouper grouper;
    if (!groupTrySwap(logic, grouper, true, {})) return false;
    auto best = grouper.groups.end();
    for (SwapItemResultType r = SwapResult::LastPair;
         r >= SwapResult::FirstMatch && best == grouper.groups.end(); --r)
        best = grouper.groups.find(r);
    if (best == grouper.groups.end()) return false;
    std::vector<SwapItemInfo>& group = best->second;
    if (group.size() > 1) {
        std::map<Pair, unsigned long> scores;
        for (SwapItemInfo& candidate : group) {
            ItemSet items;
            unsigned long score = covers(logic, best->first, candidate, items);
            if (scorer) score += scorer(candidate, items);
            scores[candidate.cells] = score;
        }
        // Stable: equal scores enter the draw in the search's board order on every library.
        std::stable_sort(group.begin(), group.end(), [&scores](const SwapItemInfo& a, const SwapItemInfo& b) {
            return scores[a.cells] > scores[b.cells];
        });
        unsigned long top = scores[group.front().cells];
        size_t run = 1;
        while (run < group.size() && scores[group[run].cells] == top) ++run;
        if (run > 1) shuffleTop(group, run);
    }
    const SwapItemInfo& chosen = group.front();
    info.cells = chosen.cells;
    if (info.recording) info.matches = chosen.matches;
    return true;
}

unsigned long SwapItemLogic::covers(GameBoardLogic* logic, SwapItemResultType result,
                                    const SwapItemInfo& info, std::set<GameItemData*>& items) {
    if (result < SwapResult::FirstMatch) return items.size();
    if (result <= SwapResult::LastMatch) insertMatches(logic, items, info);
    GameItemData* first = logic->book.get(info.cells[0]);
    GameItemData* second = logic->book.get(info.cells[1]);
    if (first != nullptr) items.insert(first);
    if (second != nullptr) items.insert(second);
    insertPairArea(logic, items, info);
    for (auto it = items.begin(); it != items.end();)
        it = ((*it)->exists && (*it)->kind != 0) ? std::next(it) : items.erase(it);
    std::vector<IntCoord> reached;
    for (const GameItemData* item : items)
        if (item != first && item != second) reached.push_back(item->coord);
    TargetLogic::manage(logic, reached, items, true);
    return items.size();
}
