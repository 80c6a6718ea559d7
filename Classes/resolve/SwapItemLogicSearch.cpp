/*
 * Rates swaps of neighbouring cells and gathers them by result, for groupTrySwap as a full listing
 * and for mostSwap as one chosen swap. Both run search, which rates from a SwapSearchBoard
 * snapshot and turns to trySwap for a start the snapshot cannot place. A Keeper decides which
 * rated pairs enter the grouper. mostSwap then scores the one group left by the number of items
 * covers collects, plus the caller's scorer, and draws among the equal best. The snapshot is taken
 * once at the start of a search, so the board must stay as it is until the search ends.
 */
#include <algorithm>
#include <map>
#include <random>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileSide.h"
#include "os/Clock.h"
#include "resolve/SwapItemLogic.h"
#include "resolve/SwapItemLogicGrouper.h"
#include "resolve/SwapSearchBoard.h"
#include "resolve/TargetLogic.h"

namespace {

using ItemSet = std::set<GameItemData*>;

// Right and below rate each pair once; given cells look all four ways. A way
// is a step of row and column and the side of the starting cell it crosses.
struct Way {
    int dRow;
    int dColumn;
    TileSide side;
};
const Way FORWARD[] = {{0, 1, TileSideRight}, {1, 0, TileSideBottom}};
// Two neighbours that are both given are rated twice, once from each end and so in both orders.
const Way ALL_WAYS[] = {
    {0, 1, TileSideRight}, {1, 0, TileSideBottom}, {0, -1, TileSideLeft}, {-1, 0, TileSideTop}};

bool isLine(TileConst k) {
    return k == Tile::Line || k == Tile::Column;
}

// Null entries are dropped here because covers later dereferences each item of the set.
void insertAll(ItemSet& items, const std::vector<GameItemData*>& cells) {
    for (GameItemData* cell : cells)
        if (cell != nullptr) items.insert(cell);
}

// Reach 0 takes the row and the column of c; reach 1 takes three rows and three columns, from one
// before c to one after. Cells where they cross count once, as the items form a set.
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
    // The second cell is the centre, since that is where the first piece lands.
    const IntCoord& c1 = info.cells[1];
    if (isLine(k0) && isLine(k1)) {
        insertCross(logic, items, c1, 0);
    } else if ((isLine(k0) && k1 == Tile::Wrap) || (k0 == Tile::Wrap && isLine(k1))) {
        insertCross(logic, items, c1, 1);
    } else if (k0 == Tile::Bird && k1 == Tile::Bird) {
        insertWhere(logic, items, [](const GameItemData* cell) {
            return cell->isItemCanBeCoverByBirdBrid() || cell->isBlockerCanBeCoverByBirdBrid() ||
                   cell->has(Tile::Ice);
        });
    } else if (k0 == Tile::Bird && k1 == Tile::Animal) {
        // The board is not exchanged at this point, so the plain animal is still found in its own
        // starting cell: cells[1] here, cells[0] in the reverse case below.
        insertColor(logic, items, logic->book.get(c1));
    } else if (k0 == Tile::Animal && k1 == Tile::Bird) {
        insertColor(logic, items, logic->book.get(info.cells[0]));
    }
}

void insertMatches(GameBoardLogic* logic, ItemSet& items, const SwapItemInfo& info) {
    // The pieces are exchanged for the time of the loop, so that book lookups and blasts start
    // from where the pieces stand after the swap. The second call puts them back; a return in
    // between would leave the board exchanged.
    SwapItemLogic::swap(logic, info.cells);
    for (unsigned long side = 0; side < 2; ++side) {
        if (GameItemData* at = logic->book.get(info.cells[side])) items.insert(at);
        info.actors(side, items);
        std::vector<IntCoord> cells = info.actors(side);
        // The swapped cell goes in front of the matched ones so that a special that has just moved
        // there is set off too. Cells without a line, column or wrap special add nothing in
        // manage.
        cells.insert(cells.begin(), info.cells[side]);
        TargetLogic::manage(logic, cells, items, true);
    }
    SwapItemLogic::swap(logic, info.cells);
}

// Seeded from the clock so that repeated hints vary between equal swaps.
void shuffleTop(std::vector<size_t>& order, size_t count) {
    // The remainder keeps the seed below the modulus of minstd_rand, and 0 is replaced by 1, so
    // seeds run from 1 to 2147483646.
    unsigned long seed = static_cast<unsigned long>(sys::nowMicros()) % 2147483647UL;
    std::minstd_rand generator(seed == 0 ? 1 : seed);
    // Each place draws from itself and the places after it, up to count - 1. With count 3, place 0
    // draws from 0 to 2 and place 1 from 1 to 2; entries from count on never move, so lower scores
    // cannot come forward.
    for (size_t i = 0; i + 1 < count; ++i) {
        std::uniform_int_distribution<size_t> draw(i, count - 1);
        std::swap(order[i], order[draw(generator)]);
    }
}

// What a search keeps: every rated pair, or for the choice of auto-play and
// hints only the group of the highest match or pair result.
class Keeper {
public:
    Keeper(SwapItemLogic::Grouper& grouper, bool bestOnly) : _grouper(grouper), _bestOnly(bestOnly) {}

    bool wants(SwapItemResultType result) const {
        if (result == SwapResult::None) return false;
        // Results equal to the best so far pass, so that ties gather in one group. Until something
        // is kept the bar is FirstMatch, which leaves a best-only search empty when no swap
        // matches or pairs.
        return !_bestOnly || result >= std::max(_best, SwapResult::FirstMatch);
    }

    void keep(SwapItemResultType result, SwapItemInfo& info) {
        // A higher result throws out what was gathered before, so a best-only search ends with at
        // most one group. A lower result is not refused here, so wants has to be asked first. The
        // record is moved from, and the caller must refill it before using it again.
        if (_bestOnly && result > _best) {
            _grouper.groups.clear();
            _best = result;
        }
        _grouper.groups[result].push_back(std::move(info));
    }

private:
    SwapItemLogic::Grouper& _grouper;
    bool _bestOnly;
    SwapItemResultType _best = SwapResult::None;
};

// A fresh record of the pair, rated as trySwap rates it; a pair of specials
// is kept again the other way round.
void rateInFull(GameBoardLogic* logic, Keeper& keeper, const IntCoord& from, const IntCoord& to, bool record,
                const std::set<IntCoord>& excluded) {
    SwapItemInfo info(SwapItemLogic::Pair{from, to}, record);
    SwapItemResultType result = SwapItemLogic::trySwap(logic, info, excluded, true);
    if (!keeper.wants(result)) return;
    if (result < SwapResult::FirstPair) return keeper.keep(result, info);
    // The copy is taken before keep moves info away. Its lists are cleared because they belong to
    // the cells in their old order, and the second trySwap fills in the record for the new one.
    SwapItemInfo reverse = info;
    std::swap(reverse.cells[0], reverse.cells[1]);
    reverse.second_clear(0);
    reverse.second_clear(1);
    SwapItemLogic::trySwap(logic, reverse, excluded, true);
    keeper.keep(result, info);
    // Both orders go under the first rating's result, so they lie in the same group.
    keeper.keep(result, reverse);
}

// The same from the search's board; only what is kept gets a record.
void rateFlat(const SwapSearchBoard& board, Keeper& keeper, int at, TileSide side, bool record) {
    SwapSearchBoard::Rating rating = board.rate(at, side);
    // Most of the saving lies here: a pair that is not wanted costs a rating but no record.
    if (!keeper.wants(rating.result)) return;
    SwapItemInfo info;
    board.fill(rating, at, side, record, info);
    keeper.keep(rating.result, info);
    if (rating.result < SwapResult::FirstPair) return;
    int other = board.neighbour(at, side);
    // Opposite sides differ in the lowest bit, so right (3) becomes left (2) and bottom (1)
    // becomes top (0).
    TileSide back = side ^ 1;
    // The record was moved from by keep; fill sets its cells, kinds, colours and recording flag
    // anew and clears both lists, so it can serve again.
    board.fill(board.rate(other, back), other, back, record, info);
    keeper.keep(rating.result, info);
}

// The search itself; with noteCells the grouper learns the cells searched from.
void search(GameBoardLogic* logic, SwapItemLogic::Grouper& grouper, bool record,
            const std::vector<IntCoord>& excluded, Keeper& keeper, bool noteCells) {
    const SwapSearchBoard board(logic, excluded);
    const std::set<IntCoord> excludedSet(excluded.begin(), excluded.end());
    const Page<GameItemData*>& view = logic->book.view;
    // Read before the loop, because with noteCells the loop inserts into this same set. The starts
    // are copied to a vector for the same reason.
    bool given = !grouper.cells.empty();
    // Board order either way: the view's cells lie row by row.
    // A given set may hold a null (it is open to callers); such a cell has nothing to swap.
    std::vector<GameItemData*> starts;
    const auto nonNull = [&starts](GameItemData* cell) {
        if (cell != nullptr) starts.push_back(cell);
    };
    if (given) {
        std::for_each(grouper.cells.begin(), grouper.cells.end(), nonNull);
    } else {
        starts.reserve(view.items.size());
        std::for_each(view.items.begin(), view.items.end(), nonNull);
    }
    const Way* ways = given ? ALL_WAYS : FORWARD;
    size_t wayCount = given ? 4 : 2;
    for (GameItemData* start : starts) {
        const IntCoord& from = start->coord;
        if (excludedSet.count(from) != 0) continue;
        // An index of -1 means that the snapshot disagrees with the board or that the start lies
        // off the view; both lead to the full rating below.
        const int at = board.consistent() ? board.indexOf(from) : -1;
        for (size_t w = 0; w < wayCount; ++w) {
            const Way& way = ways[w];
            if (at >= 0) {
                int to = board.neighbour(at, way.side);
                if (to >= 0 && board.item(to) != nullptr && !board.excluded(to))
                    rateFlat(board, keeper, at, way.side, record);
                continue;
            }
            IntCoord to{from.row + way.dRow, from.column + way.dColumn, from.page};
            if (view.contains(to) && logic->book.get(to) != nullptr && excludedSet.count(to) == 0)
                rateInFull(logic, keeper, from, to, record, excludedSet);
        }
        // Excluded starts have left the loop body above and are not noted; a start without a
        // single working swap is.
        if (noteCells) grouper.cells.insert(start);
    }
}

}  // namespace

// Groups are added to, not cleared, so with a reused grouper the answer also covers earlier
// results. Its cells are then filled as well, which makes the next search look all four ways from
// them. True does not promise a match, since a result of Allowed or Fence is kept too.
bool SwapItemLogic::groupTrySwap(GameBoardLogic* logic, Grouper& grouper, bool record,
                                 const std::vector<IntCoord>& excluded) {
    Keeper keeper(grouper, false);
    search(logic, grouper, record, excluded, keeper, true);
    return !grouper.groups.empty();
}

bool SwapItemLogic::mostSwap(GameBoardLogic* logic, SwapItemInfo& info, const Scorer& scorer) {
    Grouper grouper;
    Keeper best(grouper, true);
    // Recording is on whatever the caller's info asks for, because covers needs the match lists to
    // score a candidate.
    search(logic, grouper, true, {}, best, false);
    if (grouper.groups.empty()) return false;
    const SwapItemResultType result = grouper.groups.begin()->first;
    const std::vector<SwapItemInfo>& group = grouper.groups.begin()->second;
    std::vector<size_t> order(group.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (group.size() > 1) {
        std::vector<unsigned long> scores(group.size());
        for (size_t i = 0; i < group.size(); ++i) {
            ItemSet items;
            SwapItemInfo candidate = group[i];
            scores[i] = covers(logic, result, candidate, items);
            if (scorer) scores[i] += scorer(candidate, items);
        }
        // Highest first; equal scores keep the search's board order, on every library.
        std::sort(order.begin(), order.end(), [&scores](size_t a, size_t b) {
            return scores[a] != scores[b] ? scores[a] > scores[b] : a < b;
        });
        // Counts the candidates that share the top score. Scores 4, 9, 9 give the order 1, 2, 0
        // and a run of 2, so only the two nines are shuffled.
        size_t run = 1;
        while (run < order.size() && scores[order[run]] == scores[order.front()]) ++run;
        if (run > 1) shuffleTop(order, run);
    }
    const SwapItemInfo& chosen = group[order.front()];
    // The caller's record receives the cells, and the match lists only if it is recording. On the
    // false return above it is left untouched.
    info.cells = chosen.cells;
    if (info.recording) info.matches = chosen.matches;
    return true;
}

// Items already in the set stay and count towards the returned size, unless the filter below drops
// them. A result under FirstMatch adds nothing.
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
        it = ((*it)->exists && (*it)->kind != Tile::NoCell) ? std::next(it) : items.erase(it);
    // The coordinates are copied out first, as manage inserts into items while it runs. The
    // swapped pieces are left out because they stand in their old cells here, and a blast from
    // there would reach the wrong rows and columns.
    std::vector<IntCoord> reached;
    for (const GameItemData* item : items)
        if (item != first && item != second) reached.push_back(item->coord);
    TargetLogic::manage(logic, reached, items, true);
    return items.size();
}
