// Trimming of a candidate's match lists towards a wanted match kind.
#include "board/GameItemData.h"
#include "os/Random.h"
#include "resolve/SwapItemInfo.h"

namespace {

enum Direction { Top = 0, Bottom = 1, Left = 2, Right = 3 };

int coin() {
    return sys::rand() % 2;
}

// Index 1 is the far item only while the list is ordered nearest first.
bool farUncoloured(const std::vector<GameItemData*>& list) {
    return list.size() >= 2 && list[1]->property.color == AnimalColor::None;
}

void shorten(std::vector<GameItemData*>& list) {
    if (list.size() >= 2) list.erase(list.begin() + 1, list.end());
}

void emptyLists(SwapItemInfo::SideLists& lists, Direction a, Direction b) {
    lists[a].clear();
    lists[b].clear();
}

void emptySingles(SwapItemInfo::SideLists& lists) {
    for (auto& list : lists) {
        if (list.size() == 1) list.clear();
    }
}

// Keeps only the near item of one list of a full axis, preferring to cut an uncoloured far item.
void shortenAxis(SwapItemInfo::SideLists& lists, Direction a, Direction b, int r) {
    // When neither far item is uncoloured, nothing is cut and the axis stays at four.
    if (farUncoloured(lists[a]) && farUncoloured(lists[b]))
        shorten(lists[r == 0 ? a : b]);
    else if (farUncoloured(lists[a]))
        shorten(lists[a]);
    else if (farUncoloured(lists[b]))
        shorten(lists[b]);
}

}  // namespace

void SwapItemInfo::approximate(unsigned long side, TileConst kind) {
    // The side is unsigned, so this one test keeps every index into matches, kinds and colors in
    // range.
    if (side > 1) return;
    SideLists& lists = matches[side];
    auto vertical = [&lists] { return lists[Top].size() + lists[Bottom].size(); };
    auto horizontal = [&lists] { return lists[Left].size() + lists[Right].size(); };
    TileConst current = kinds[side];
    if (kind == Tile::NoCell) {
        kinds[side] = 0;
        // Colours are stored as they were before the swap, so the piece arriving on this side is
        // the one recorded under the other index.
        colors[1 - side] = AnimalColor::None;
        for (auto& list : lists) list.clear();
        return;
    }
    if (kind < current && kind == Tile::Animal) {
        kinds[side] = Tile::Animal;
        // One toss serves all the cuts below. With two items in each list, r = 0 clears left and
        // top, then bottom as well, which leaves just the two on the right.
        int r = coin();
        if (horizontal() == 4) lists[r == 0 ? Left : Right].clear();
        if (vertical() == 4) lists[r == 0 ? Top : Bottom].clear();
        if (horizontal() == 2 && vertical() == 2) {
            if (r == 0)
                emptyLists(lists, Top, Bottom);
            else
                emptyLists(lists, Left, Right);
        }
        return;
    }
    if (kind < current && kind == Tile::Line) {
        if (horizontal() <= 2 && vertical() <= 2) return;
        int r = coin();
        if (vertical() == 4) shortenAxis(lists, Top, Bottom, r);
        if (horizontal() == 4) shortenAxis(lists, Left, Right, r);
        // Counted again because the trimming above may have brought an axis from four down to
        // three.
        size_t h = horizontal();
        size_t v = vertical();
        if (h == 3 && v == 3) {
            if (r == 0)
                emptyLists(lists, Left, Right);
            else
                emptyLists(lists, Top, Bottom);
        } else if (h == 3) {
            emptyLists(lists, Top, Bottom);
        } else if (v == 3) {
            emptyLists(lists, Left, Right);
        } else {
            // No axis came to exactly three, for instance when a full one had no uncoloured far
            // item, so the side keeps its old kind.
            return;
        }
        kinds[side] = Tile::Line;
        return;
    }
    if (kind < current && kind == Tile::Wrap) {
        // A wrap needs at least two items on both axes; with fewer, the lists and the kind are
        // left as they were.
        if (horizontal() < 2 || vertical() < 2) return;
        kinds[side] = Tile::Wrap;
        emptySingles(lists);
        int r = coin();
        if (vertical() == 4) lists[r == 0 ? Top : Bottom].clear();
        if (horizontal() == 4) lists[r == 0 ? Left : Right].clear();
        return;
    }
    if (kind >= current && current == Tile::Wrap) {
        if (horizontal() >= 2 && vertical() >= 2) emptySingles(lists);
        return;
    }
    if (kind >= current && current == Tile::Bird) {
        size_t h = horizontal();
        size_t v = vertical();
        // Keeps one full axis and drops whatever crosses it. Left 2, right 2 and top 1 lose the
        // top item, while two full axes are settled by a toss. A full axis with nothing across it
        // needs no cut.
        if (h == 4 && v == 4) {
            if (coin() == 0)
                emptyLists(lists, Top, Bottom);
            else
                emptyLists(lists, Left, Right);
        } else if (h == 4 && v != 0) {
            emptyLists(lists, Top, Bottom);
        } else if (h >= 1 && h <= 3 && v == 4) {
            emptyLists(lists, Left, Right);
        }
    }
}

void SwapItemInfo::approximate(const std::array<TileConst, 2>& sideKinds) {
    // Side 0 draws its toss first, so changing the order of these calls would change the outcome
    // for the same random sequence.
    approximate(0, sideKinds[0]);
    approximate(1, sideKinds[1]);
}
