// Colour planning of a first move: which colours given to uncoloured pieces
// would make a swap of a wanted result.
#include <random>

#include "board/GameBoardLogic.h"
#include "os/Random.h"
#include "resolve/SwapItemLogic.h"

namespace {

// The same two layers that heldOutOfLines tests. The lists must agree, or planning would count
// runs that trySwap later refuses.
constexpr TileConst STOP_KINDS[] = {Tile::Chest2, Tile::CrystalBottle};

// A piece that can carry a colour but has none yet; only such pieces are given trial colours.
bool uncoloured(const GameItemData* cell) {
    return cell->isColorful() && cell->property.color == AnimalColor::None;
}

bool swappable(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = logic->book.get(c);
    // The cell must also be the one the visible page holds at that coordinate, so planning does
    // not pair a visible piece with one outside the view.
    return cell && logic->book.view.get(c) == cell && cell->canBeSwap();
}

// Uncoloured neighbours count as matching any colour. A piece that cannot
// match (under a furball, a chest, a bottle...) ends the run as it does in play,
// so a planted swap is a real move.
SwapItemLogic::DirectionLists colorLists(GameBoardLogic* logic, const GameItemData* cell) {
    // Read after the trial swap, so this is the colour of the incoming piece. If it has none, the
    // filter rejects the first neighbour and the lists stay empty.
    AnimalTypeConfig color = cell->property.color;
    Page<GameItemData*>::Filter run = [color](GameItemData*& next) {
        if (color == AnimalColor::None || !next || !next->isColorful() || !next->isMatchable()) return -1;
        for (TileConst stop : STOP_KINDS) {
            if (next->has(stop)) return -1;
        }
        AnimalTypeConfig c = next->property.color;
        return c == color || c == AnimalColor::None ? 1 : -1;
    };
    return logic->book.view.slice_side4(cell->coord, 0, run);
}

// Keeps the two nearest; a coloured far item goes together with the next ones
// until an uncoloured one has gone.
void trim(std::vector<GameItemData*>& list) {
    // An uncoloured far piece can simply be left out, but a coloured one would keep matching
    // unless an uncoloured piece nearer to the centre is given up and breaks the run. From nearest
    // to farthest, {none, none, none, red} loses the red and the third piece and keeps two. {red,
    // none, red} loses its last two and keeps one, so the result can be shorter than two.
    while (list.size() > 2) {
        GameItemData* last = list.back();
        list.pop_back();
        if (last->property.color == AnimalColor::None) continue;
        while (!list.empty()) {
            GameItemData* next = list.back();
            list.pop_back();
            if (next->property.color == AnimalColor::None) break;
        }
    }
}

// Right and down only: each neighbouring pair is reached once, from its left or upper cell.
const IntCoord PLAN_STEPS[] = {{0, 1, 0}, {1, 0, 0}};

class ColorPlanner {
public:
    ColorPlanner(GameBoardLogic* logic, SwapItemLogic::ColorSwapGroups& groups, SwapItemResultType wanted)
        : logic(logic), groups(groups), wanted(wanted), generator(seed()) {}

    void plan(GameItemData* a, GameItemData* b) {
        std::vector<AnimalTypeConfig> colorsA = colorsToTry(a);
        std::vector<AnimalTypeConfig> colorsB = colorsToTry(b);
        SwapItemLogic::Pair pair{a->coord, b->coord};
        // An empty list means that the piece keeps what it has. If both pieces need a colour,
        // every combination of different colours is tried: four distinct level colours give 4
        // times 3, or 12 trials.
        if (colorsA.empty() && colorsB.empty()) {
            rate(pair);
        } else if (colorsA.empty()) {
            tryColors(pair, b, colorsB, a->property.color);
        } else if (colorsB.empty()) {
            tryColors(pair, a, colorsA, b->property.color);
        } else {
            for (AnimalTypeConfig colorA : colorsA) {
                a->property.color = colorA;
                tryColors(pair, b, colorsB, colorA);
            }
            // The outer colour stays on the board during the inner trials and is taken off here,
            // so that later pairs again see the piece as uncoloured.
            a->property.color = AnimalColor::None;
        }
    }

private:
    static std::minstd_rand::result_type seed() {
        auto s = static_cast<std::minstd_rand::result_type>(sys::nowMicros() % std::minstd_rand::modulus);
        // This generator only multiplies its state, so a state of zero would stay zero; 1 replaces
        // it.
        return s == 0 ? 1 : s;
    }

    std::vector<AnimalTypeConfig> colorsToTry(const GameItemData* cell) {
        if (!uncoloured(cell)) return {};
        std::vector<AnimalTypeConfig> colors = logic->levelColors;
        // A shuffle that swaps each position with a random one at or after it, so trials do not
        // favour the order of levelColors. Writing i + 1 < size avoids the unsigned wrap that size
        // - 1 would cause on an empty list.
        for (size_t i = 0; i + 1 < colors.size(); ++i) {
            std::uniform_int_distribution<size_t> draw(i, colors.size() - 1);
            std::swap(colors[i], colors[draw(generator)]);
        }
        return colors;
    }

    void tryColors(const SwapItemLogic::Pair& pair, GameItemData* cell,
                   const std::vector<AnimalTypeConfig>& colors, AnimalTypeConfig other) {
        for (AnimalTypeConfig color : colors) {
            // Two pieces of one colour would leave the colours unchanged when swapped, so such a
            // trial is skipped.
            if (color == other) continue;
            // Rating reads colours from the board, so the trial colour is set for the call and
            // removed right after it.
            cell->property.color = color;
            rate(pair);
            cell->property.color = AnimalColor::None;
        }
    }

    void rate(const SwapItemLogic::Pair& pair) {
        // Each trial gets its own info, because matchTileType appends to the lists it finds.
        SwapItemInfo info(pair, true);
        SwapItemLogic::groupTryColorSwap(logic, groups, wanted, info);
    }

    GameBoardLogic* logic;
    SwapItemLogic::ColorSwapGroups& groups;
    SwapItemResultType wanted;
    // One generator for the whole planning: a coarse clock would give every pair the same order.
    std::minstd_rand generator;
};

}  // namespace

bool SwapItemLogic::groupTryColorSwap(GameBoardLogic* logic, ColorSwapGroups& groups,
                                      SwapItemResultType wanted) {
    if (!logic) return false;
    bool plannable = false;
    // The first pass only looks. It covers the whole visible page before any trial, so a swap that
    // is already good enough leaves the groups untouched.
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->canBeSwap()) continue;
        // At least one swappable uncoloured piece without a special type is needed before planning
        // starts.
        plannable = plannable || (uncoloured(cell) && cell->specialType == SpecialType::None);
        for (const IntCoord& step : PLAN_STEPS) {
            IntCoord other = cell->coord + step;
            if (!logic->book.get(other)) continue;
            SwapItemInfo info(Pair{cell->coord, other}, false);
            if (trySwap(logic, info, true) >= wanted) return false;
        }
    }
    if (!plannable) return false;
    ColorPlanner planner(logic, groups, wanted);
    for (GameItemData* cell : logic->book.view.items) {
        if (!cell || !cell->canBeSwap()) continue;
        for (const IntCoord& step : PLAN_STEPS) {
            IntCoord other = cell->coord + step;
            if (swappable(logic, other)) planner.plan(cell, logic->book.get(other));
        }
    }
    // The groups are not cleared here, so entries that the caller passed in also count.
    return !groups.empty();
}

void SwapItemLogic::groupTryColorSwap(GameBoardLogic* logic, ColorSwapGroups& groups,
                                      SwapItemResultType wanted, SwapItemInfo& info) {
    SwapItemResultType result = tryColorSwap(logic, wanted, info);
    // Each trial is filed under its result, weak and blocked ones included. The copied info is
    // what preserves the trial colours of an allowed swap, since the board loses them afterwards.
    groups[result].push_back(info);
}

SwapItemResultType SwapItemLogic::tryColorSwap(GameBoardLogic* logic, SwapItemResultType wanted,
                                               SwapItemInfo& info) {
    SwapItemResultType allowed = trySwapIsBlocked(logic, info);
    if (allowed != SwapResult::Allowed) return allowed;
    GameItemData* first = logic->book.get(info.cells[0]);
    GameItemData* second = logic->book.get(info.cells[1]);
    info.colors = {first->property.color, second->property.color};
    // Both lists are collected while the pieces are exchanged, and the board is restored before
    // trimming, which changes only the lists.
    swap(logic, info.cells);
    DirectionLists lists[2] = {colorLists(logic, first), colorLists(logic, second)};
    swap(logic, info.cells);
    for (DirectionLists& side : lists) {
        for (auto& list : side) trim(list);
    }
    // Kinds are computed from the trimmed lists, so the recorded matches contain only the pieces
    // that were kept. Unlike trySwap, no pair result is looked up here.
    info.kinds[0] = matchTileType(logic, info, 0, lists[0]);
    info.kinds[1] = matchTileType(logic, info, 1, lists[1]);
    SwapItemResultType result = swapMatchType(info.kinds);
    if (result == SwapResult::None) return SwapResult::Allowed;
    if (result < wanted) return result;
    std::array<TileConst, 2> target = swapMatchTileType(wanted);
    // The target has its larger kind first, so it is turned round when the second side has the
    // stronger match. With wanted 6 the target is {54, 1}; a trial rated {54, 56} turns it into
    // {1, 54}.
    if (info.kinds[0] < info.kinds[1]) std::swap(target[0], target[1]);
    info.approximate(target);
    // Looked up again from info.kinds, so that the returned result agrees with the info after
    // approximate.
    return swapMatchType(info.kinds);
}
