/*
 * Decides whether two cells may exchange their pieces, rates what the exchange would give, and
 * carries it out on the board. Rating runs from trySwapIsBlocked through the pair table to a trial
 * swap, whose runs are collected, counted and looked up in the match table once the trial has been
 * undone. Execution starts at SwapedItemAndMatch, which tries special pieces first and falls back
 * to an exchange that is kept only when it makes a line. Execution works from the board alone and
 * does not test adjacency or fences itself, so a caller that needs those rules has to ask
 * trySwapIsBlocked beforehand.
 */
#include "resolve/SwapItemLogic.h"

#include <algorithm>
#include <map>
#include <utility>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/GameMode.h"
#include "board/TileSide.h"
#include "resolve/FallingItemLogic.h"
#include "resolve/MatchItemLogic.h"
#include "resolve/SpecialMatchLogic.h"

namespace {

using Pair = SwapItemLogic::Pair;
using Kinds = std::array<TileConst, 2>;

// Row and column of the pair-result table (line and column pieces pair
// alike); every other kind pairs with nothing.
int pairIndex(TileConst kind) {
    switch (kind) {
        case Tile::Animal:
            return 0;
        case Tile::Butterfly:
            return 1;
        case Tile::Line:
        case Tile::Column:
            return 2;
        case Tile::Wrap:
            return 3;
        case Tile::Bird:
            return 4;
        default:
            return 5;
    }
}

// Indexed by pairIndex on both sides and symmetric, so the order of the two cells does not matter.
// A butterfly (row 1) with a wrap (column 3) gives 21, as does the reverse. A zero means no pair
// result, and trySwap then goes on to rate matches. Rows, columns and pairIndex have to change
// together.
constexpr SwapItemResultType PAIR_RESULTS[6][6] = {
    {0, 0, 0, 0, 17, 0},    {0, 18, 19, 21, 24, 0},  {0, 19, 20, 23, 25, 0},
    {0, 21, 23, 22, 26, 0}, {17, 24, 25, 26, 27, 0}, {0, 0, 0, 0, 0, 0},
};

// Row and column of the match-result table; every other kind is "none".
int matchIndex(TileConst kind) {
    switch (kind) {
        case Tile::Animal:
            return 0;
        case Tile::Line:
            return 1;
        case Tile::Wrap:
            return 2;
        case Tile::Bird:
            return 3;
        default:
            return 4;
    }
}

// Symmetric as well; the last row and column stand for a side without a match. A line match on one
// side gives 5 alone, 6 with a three-piece match on the other side, and 7 with a second line
// match. Larger numbers go with a stronger best side, which is what comparisons such as "at least
// wanted" depend on.
constexpr SwapItemResultType MATCH_RESULTS[5][5] = {
    {3, 6, 9, 13, 2}, {6, 7, 10, 14, 5}, {9, 10, 11, 15, 8}, {13, 14, 15, 16, 12}, {2, 5, 8, 12, 0},
};

// Reverse of MATCH_RESULTS, with the larger kind first: 6 leads back to {54, 1}. The literals are
// tile kinds, so they must agree with the Tile constants that matchIndex tests. Result 4 is listed
// here although MATCH_RESULTS does not produce it.
const std::map<SwapItemResultType, Kinds> MATCH_KINDS = {
    {2, {1, 0}},   {3, {1, 1}},   {4, {0, 0}},    {5, {54, 0}},   {6, {54, 1}},
    {7, {54, 54}}, {8, {56, 0}},  {9, {56, 1}},   {10, {56, 54}}, {11, {56, 56}},
    {12, {57, 0}}, {13, {57, 1}}, {14, {57, 54}}, {15, {57, 56}}, {16, {57, 57}},
};

// Facing sides of the first and the second cell of neighbouring cells.
std::pair<TileSide, TileSide> facingSides(const IntCoord& a, const IntCoord& b) {
    // Expects cells that are already known to be neighbours, since only the direction is looked
    // at. With a in column 4 and b in column 3 of one row, the shared edge is the left side of a
    // and the right side of b. Rows count downwards, so a smaller row for b means the top side of
    // a.
    if (a.row == b.row) {
        return b.column < a.column ? std::make_pair(TileSideLeft, TileSideRight)
                                   : std::make_pair(TileSideRight, TileSideLeft);
    }
    return b.row < a.row ? std::make_pair(TileSideTop, TileSideBottom)
                         : std::make_pair(TileSideBottom, TileSideTop);
}

// Exchanges one layer, including the case where just one cell has it: the entry then moves and is
// erased at its source, so that a presence test on the old cell fails afterwards. Calling it twice
// restores both cells, which the trial swap needs.
void swapLayer(GameItemData* a, GameItemData* b, TileConst key) {
    bool inA = a->layers.count(key) != 0;
    bool inB = b->layers.count(key) != 0;
    if (inA && inB) {
        std::swap(a->layers[key], b->layers[key]);
    } else if (inA) {
        b->layers[key] = a->layers[key];
        a->layers.erase(key);
    } else if (inB) {
        a->layers[key] = b->layers[key];
        b->layers.erase(key);
    }
}

void appendList(std::vector<GameItemData*>& to, const std::vector<GameItemData*>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

bool isColor(AnimalTypeConfig color) {
    return color >= AnimalColor::First && color <= AnimalColor::Last;
}

bool isButterfly(const GameItemData& cell) {
    return cell.kind == Tile::Butterfly;
}

bool isLineType(int special) {
    return special == SpecialType::Line || special == SpecialType::Column;
}

TileConst lineKindOf(int special) {
    return special == SpecialType::Column ? Tile::Column : Tile::Line;
}

// What a pair of specials does once exchanged; the cells are handed over
// as (first, second) or, with secondFirst, as (second, first).
struct SpecialPairRule {
    // Compared with the piece that stood in the first cell before the exchange, after specialRow
    // has folded columns into lines.
    int a;  // special type of A, line standing for line and column
    int b;
    // When set, the combination is passed as the continuation of the collision instead of being
    // called directly.
    bool collide;
    void (*combine)(GameBoardLogic*, const Pair&);
    bool secondFirst;
};

// Holds each ordered combination of bird, wrap and line, so the lookup needs no mirrored second
// search. In the mixed bird rows the flag puts the bird's new cell first: in {Bird, Wrap} the bird
// starts in the first cell and ends in the second, so the pair is reversed, while in {Wrap, Bird}
// it ends in the first and the pair stays as it is.
const SpecialPairRule SPECIAL_PAIRS[] = {
    {SpecialType::Bird, SpecialType::Bird, false, &SpecialMatchLogic::birdAndBird, true},
    {SpecialType::Bird, SpecialType::Wrap, false, &SpecialMatchLogic::birdAndWrap, true},
    {SpecialType::Wrap, SpecialType::Bird, false, &SpecialMatchLogic::birdAndWrap, false},
    {SpecialType::Bird, SpecialType::Line, false, &SpecialMatchLogic::birdAndLine, true},
    {SpecialType::Line, SpecialType::Bird, false, &SpecialMatchLogic::birdAndLine, false},
    {SpecialType::Wrap, SpecialType::Wrap, true, &SpecialMatchLogic::wrapAndWrap, true},
    {SpecialType::Wrap, SpecialType::Line, true, &SpecialMatchLogic::wrapAndLine, true},
    {SpecialType::Line, SpecialType::Wrap, true, &SpecialMatchLogic::wrapAndLine, true},
    {SpecialType::Line, SpecialType::Line, true, &SpecialMatchLogic::lineAndLine, false},
};

int specialRow(int special) {
    return special == SpecialType::Column ? SpecialType::Line : special;
}

Pair reversed(const Pair& pair) {
    return {pair[1], pair[0]};
}

// The collision plays first; the combination runs once the pieces have met.
void collide(GameBoardLogic* logic, const Pair& pair, const std::function<void(GameBoardLogic*)>& then) {
    // The continuation is captured by value because it may run after this function has returned.
    // The logic pointer is captured as it is, so the board has to outlive the collision.
    SpecialMatchLogic::specialSwapBombWithCollide(logic, reversed(pair), [logic, then]() { then(logic); });
}

}  // namespace

// ---- validation and rating ----

int SwapItemLogic::trySwapIsBlocked(GameBoardLogic* logic, const SwapItemInfo& info) {
    // The order of the tests sets the answer: Fence is reported only for two neighbouring,
    // existing, swappable pieces, and a failure of those conditions gives None even if a fence
    // stands between the cells.
    const IntCoord& a = info.cells[0];
    const IntCoord& b = info.cells[1];
    if (!a.isnearby(b)) return SwapResult::None;
    GameItemData* first = logic->book.get(a);
    GameItemData* second = logic->book.get(b);
    if (first == nullptr || second == nullptr) return SwapResult::None;
    if (!first->canBeSwap() || !second->canBeSwap()) return SwapResult::None;
    return fenced(a, first, b, second) ? SwapResult::Fence : SwapResult::Allowed;
}

bool SwapItemLogic::fenced(const IntCoord& a, const GameItemData* first, const IntCoord& b,
                           const GameItemData* second) {
    std::pair<TileSide, TileSide> sides = facingSides(a, b);
    // A fence may be stored on either of the two cells, so one of the facing sides is enough to
    // block.
    return first->fence.hasSide(sides.first) || second->fence.hasSide(sides.second);
}

bool SwapItemLogic::heldOutOfLines(const GameItemData* cell) {
    return cell->hasAny({Tile::Chest2, Tile::CrystalBottle});
}

SwapItemResultType SwapItemLogic::trySwap(GameBoardLogic* logic, SwapItemInfo& info,
                                          const std::set<IntCoord>& excluded, bool rate) {
    // Without rating, the answer is just the validity and info is left untouched. With rating,
    // info receives the colours, the kinds and, if it records, the matching pieces.
    int valid = trySwapIsBlocked(logic, info);
    if (valid != SwapResult::Allowed || !rate) return valid;
    GameItemData* first = logic->book.get(info.cells[0]);
    GameItemData* second = logic->book.get(info.cells[1]);
    // Taken before the trial swap, so colours[0] belongs to the piece that starts in the first
    // cell.
    info.colors = {first->property.color, second->property.color};
    // Pairs come before matches: two pieces with a pair result return at once and are not checked
    // for lines. A piece held by a chest or bottle skips this step but can still be exchanged and
    // rated below.
    if (!heldOutOfLines(first) && !heldOutOfLines(second)) {
        info.kinds = {first->getAnimalType(), second->getAnimalType()};
        SwapItemResultType pairResult = swapSwapType(info.kinds);
        if (pairResult != SwapResult::None) return pairResult;
    }
    // The pointers name cells, not pieces, so after this call first holds the piece that came from
    // the second cell. kinds[0] is therefore the match made at cells[0] by the incoming piece.
    // Both ratings must lie between the two swap calls, and a return placed between them would
    // leave the board exchanged.
    swap(logic, info.cells);
    info.kinds[0] = matchTileType(logic, info, 0, collectLists(logic, first, excluded));
    info.kinds[1] = matchTileType(logic, info, 1, collectLists(logic, second, excluded));
    swap(logic, info.cells);
    SwapItemResultType matched = swapMatchType(info.kinds);
    // A legal exchange that makes no line is still Allowed, so callers can tell it from a
    // forbidden one.
    return matched != SwapResult::None ? matched : SwapResult::Allowed;
}

SwapItemResultType SwapItemLogic::trySwap(GameBoardLogic* logic, SwapItemInfo& info,
                                          const std::vector<IntCoord>& excluded, bool rate) {
    return trySwap(logic, info, std::set<IntCoord>(excluded.begin(), excluded.end()), rate);
}

SwapItemResultType SwapItemLogic::trySwap(GameBoardLogic* logic, SwapItemInfo& info, bool rate) {
    return trySwap(logic, info, std::set<IntCoord>(), rate);
}

SwapItemResultType SwapItemLogic::trySwap(GameBoardLogic* logic, const Pair& pair, bool rate) {
    // The info lives only for this call; callers who need kinds, colours or matches use an
    // overload that takes their own.
    SwapItemInfo info(pair);
    return trySwap(logic, info, rate);
}

std::array<SwapItemResultType, 4> SwapItemLogic::trySwap(GameBoardLogic* logic, const IntCoord& c,
                                                         bool rate) {
    static const int OFFSETS[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    std::array<SwapItemResultType, 4> results{};
    for (size_t k = 0; k < 4; ++k) {
        IntCoord next{c.row + OFFSETS[k][0], c.column + OFFSETS[k][1], c.page};
        results[k] = trySwap(logic, Pair{c, next}, rate);
    }
    return results;
}

bool SwapItemLogic::trySwapAndMatch(GameBoardLogic* logic, const IntCoord& c) {
    std::array<SwapItemResultType, 4> results = trySwap(logic, c, true);
    // One threshold accepts both kinds of success, because pair results (17 to 27) are numbered
    // above match results (2 to 16). A fence or a merely allowed swap does not count.
    return std::any_of(results.begin(), results.end(),
                       [](SwapItemResultType r) { return r >= SwapResult::FirstMatch; });
}

SwapItemResultType SwapItemLogic::swapSwapType(const std::array<TileConst, 2>& kinds) {
    return PAIR_RESULTS[pairIndex(kinds[0])][pairIndex(kinds[1])];
}

SwapItemResultType SwapItemLogic::swapMatchType(const std::array<TileConst, 2>& kinds) {
    return MATCH_RESULTS[matchIndex(kinds[0])][matchIndex(kinds[1])];
}

std::array<TileConst, 2> SwapItemLogic::swapMatchTileType(SwapItemResultType result) {
    auto found = MATCH_KINDS.find(result);
    // A result without an entry, such as a pair result, gives two zeros, the same as no match on
    // either side.
    return found == MATCH_KINDS.end() ? Kinds{0, 0} : found->second;
}

TileConst SwapItemLogic::matchTileType(GameBoardLogic* /*logic*/, SwapItemInfo& info, unsigned long side,
                                       const DirectionLists& lists) {
    // Lists 0 and 1 run along the vertical axis, 2 and 3 along the horizontal one. The cell itself
    // is in none of them, so a count of 2 means three in a line.
    size_t vertical = lists[0].size() + lists[1].size();
    size_t horizontal = lists[2].size() + lists[3].size();
    TileConst kind = matchKind(vertical, horizontal);
    if (kind == Tile::NoCell || !info.recording || side > 1) return kind;
    SwapItemInfo::SideLists& kept = info.matches[side];
    for (size_t axis = 0; axis < 2; ++axis) {
        // An axis too short for a line adds nothing to the record. With one piece above and two to
        // the left, the result is a plain match and only the horizontal lists are kept. Pieces are
        // appended, so reusing an info would mix the matches of several ratings.
        if ((axis == 0 ? vertical : horizontal) < 2) continue;
        appendList(kept[2 * axis], lists[2 * axis]);
        appendList(kept[2 * axis + 1], lists[2 * axis + 1]);
    }
    return kind;
}

TileConst SwapItemLogic::matchKind(size_t vertical, size_t horizontal) {
    // Counts leave out the centre piece, and the longest line is tested first. Counts of 4 and 2
    // give a bird although they also form a cross, 3 and 2 give a wrap, 3 and 1 a line, 2 and 1 a
    // plain match. By the last test just one axis has two or more.
    if (vertical < 2 && horizontal < 2) return 0;
    if (vertical >= 4 || horizontal >= 4) return Tile::Bird;
    if (vertical >= 2 && horizontal >= 2) return Tile::Wrap;
    return (vertical == 3 || horizontal == 3) ? Tile::Line : Tile::Animal;
}

void SwapItemLogic::swap(GameBoardLogic* logic, const Pair& pair) {
    GameItemData* a = logic->book.get(pair[0]);
    GameItemData* b = logic->book.get(pair[1]);
    // Exchanging a cell with itself or with an empty one is a no-op, so a paired undo call is
    // equally harmless.
    if (a == nullptr || b == nullptr || a == b) return;
    // Only the piece and the two layers that keep it out of lines travel. Everything else, fences
    // included, stays with the cell. A piece field that influences rating has to be added here, or
    // the trial would judge a mixture of both pieces.
    std::swap(a->kind, b->kind);
    std::swap(a->property, b->property);
    std::swap(a->specialType, b->specialType);
    swapLayer(a, b, Tile::Chest2);
    swapLayer(a, b, Tile::CrystalBottle);
}

SwapItemLogic::DirectionLists SwapItemLogic::collectLists(GameBoardLogic* logic, GameItemData* cell,
                                                          const std::set<IntCoord>& excluded) {
    // Empty lists give counts of zero, so a held piece rates as no match.
    if (heldOutOfLines(cell)) return DirectionLists{};
    AnimalTypeConfig color = cell->property.color;
    // The run grows while the filter answers 1 and ends at the first -1, so a piece behind a gap,
    // an excluded cell or another colour is not counted. A piece without colour matches nothing,
    // not even another uncoloured one. The colour is that of the piece now in the cell, which is
    // why trySwap calls this after its trial swap.
    Page<GameItemData*>::Filter sameRun = [color, &excluded](GameItemData*& next) {
        if (color == AnimalColor::None || next == nullptr || excluded.count(next->coord) != 0) return -1;
        if (!next->isMatchable() || heldOutOfLines(next) || next->property.color != color) return -1;
        return 1;
    };
    return logic->book.view.slice_side4(cell->coord, 0, sameRun);
}

// ---- execution ----

int SwapItemLogic::SwapedItemAndMatch(GameBoardLogic* logic, const Pair& pair) {
    if (logic->book.get(pair[0]) == nullptr || logic->book.get(pair[1]) == nullptr) return 0;
    // Special pieces come first because their effect does not depend on a line. That path returns
    // before the mode's afterSwap calls, which are made only for an ordinary match.
    if (_trySwapedSpecialItem(logic, pair) == 1) return 1;
    if (!trySwapedMatchItem(logic, pair)) return 0;
    if (logic->mode != nullptr) {
        logic->mode->afterSwap(pair[0]);
        logic->mode->afterSwap(pair[1]);
    }
    return 1;
}

int SwapItemLogic::_trySwapedSpecialItem(GameBoardLogic* logic, const Pair& pair) {
    GameItemData* first = logic->book.get(pair[0]);
    GameItemData* second = logic->book.get(pair[1]);
    if (first == nullptr || second == nullptr) return 0;
    // The decision reads the pieces as they stand before any exchange.
    const GameItemData a = *first;
    const GameItemData b = *second;
    // A range test, so the special types listed in SPECIAL_PAIRS have to be numbered from Line to
    // Bird. Once both pieces qualify, the answer of bothSpecial is final and the cases below are
    // not tried.
    if (a.specialType >= SpecialType::Line && a.specialType <= SpecialType::Bird &&
        b.specialType >= SpecialType::Line && b.specialType <= SpecialType::Bird) {
        return bothSpecial(logic, pair, a.specialType, b.specialType) ? 1 : 0;
    }
    if (a.specialType == SpecialType::Bird && isColor(b.property.color)) {
        // After this exchange the bird stands in pair[1] and the coloured piece in pair[0]. That
        // is why the pair is reversed to name the bird's cell first, and why the butterfly test
        // looks at pair[0].
        swapItemData(logic, pair[0], pair[1], true);
        Pair birdFirst = reversed(pair);
        if (isButterfly(*logic->book.get(pair[0]))) {
            SpecialMatchLogic::birdAndButterfly(logic, birdFirst);
        } else {
            SpecialMatchLogic::birdAndColor(logic, birdFirst);
        }
        return 1;
    }
    if (b.specialType == SpecialType::Bird && isColor(a.property.color)) {
        // Mirror case: the bird now stands in pair[0], so the pair already has the bird first and
        // the butterfly test looks at pair[1].
        swapItemData(logic, pair[0], pair[1], true);
        if (isButterfly(*logic->book.get(pair[1]))) {
            SpecialMatchLogic::birdAndButterfly(logic, pair);
        } else {
            SpecialMatchLogic::birdAndColor(logic, pair);
        }
        return 1;
    }
    return butterflyPair(logic, pair, a, b);
}

bool SwapItemLogic::bothSpecial(GameBoardLogic* logic, const Pair& pair, int typeA, int typeB) {
    for (const SpecialPairRule& rule : SPECIAL_PAIRS) {
        // The types were read before the exchange, so rule.a describes the piece that started in
        // pair[0]. Without a matching rule the loop ends before anything has moved.
        if (rule.a != specialRow(typeA) || rule.b != specialRow(typeB)) continue;
        swapItemData(logic, pair[0], pair[1], true);
        Pair cells = rule.secondFirst ? reversed(pair) : pair;
        // Copied out of the rule, along with the cells, so that the continuation holds its own
        // values and no reference to this call's locals.
        auto combine = rule.combine;
        if (rule.collide) {
            collide(logic, pair, [combine, cells](GameBoardLogic* l) { combine(l, cells); });
        } else {
            combine(logic, cells);
        }
        return true;
    }
    return false;
}

// Butterflies with other specials; a butterfly with a line or wrap stays in
// place until its combination runs.
int SwapItemLogic::butterflyPair(GameBoardLogic* logic, const Pair& pair, const GameItemData& a,
                                 const GameItemData& b) {
    Pair cells = reversed(pair);
    // a and b are copies made before any exchange, so these tests stay valid after swapItemData
    // has moved the pieces.
    if (isButterfly(a) && isButterfly(b)) {
        swapItemData(logic, pair[0], pair[1], true);
        collide(logic, pair,
                [cells](GameBoardLogic* l) { SpecialMatchLogic::butterflyAndButterfly(l, cells); });
        return 1;
    }
    if (!isButterfly(a) && !isButterfly(b)) return 0;
    int other = isButterfly(a) ? b.specialType : a.specialType;
    if (other == SpecialType::Wrap) {
        collide(logic, pair, [cells](GameBoardLogic* l) { SpecialMatchLogic::wrapAndButterfly(l, cells); });
        return 1;
    }
    if (isLineType(other)) {
        TileConst kind = lineKindOf(other);
        collide(logic, pair,
                [cells, kind](GameBoardLogic* l) { SpecialMatchLogic::lineAndButterfly(l, cells, kind); });
        return 1;
    }
    // A bird with an uncoloured butterfly: the swap is consumed without effect.
    if (other == SpecialType::Bird) return 1;
    // A butterfly next to a piece without a special type is no special pair; SwapedItemAndMatch
    // then tries it as an ordinary match.
    return 0;
}

bool SwapItemLogic::trySwapedMatchItem(GameBoardLogic* logic, const Pair& pair) {
    GameItemData* first = logic->book.get(pair[0]);
    GameItemData* second = logic->book.get(pair[1]);
    if (first == nullptr || second == nullptr || first == second) return false;
    // Exchanging equal colours leaves the colours on the board as they were, so it cannot create a
    // line.
    if (first->property.color == second->property.color) return false;
    // Both copies are needed: the first write overwrites the first cell, and the same copies serve
    // to restore the cells when no line appears.
    GameItemData copyA = *first;
    GameItemData copyB = *second;
    first->getAnimalLikeDataFrom(&copyB);
    second->getAnimalLikeDataFrom(&copyA);
    // Marks from an earlier check are cleared before the trial, and those of the trial afterwards
    // on both outcomes, so neither affects a later check.
    MatchItemLogic::clearMatchState(logic);
    // Each cell is checked with the colour that has just arrived there. The results go into
    // separate variables so that the second check runs even when the first has found a line.
    bool lineAtFirst = MatchItemLogic::checkMatchStep1(logic, pair[0], copyB.property.color);
    bool lineAtSecond = MatchItemLogic::checkMatchStep1(logic, pair[1], copyA.property.color);
    if (!lineAtFirst && !lineAtSecond) {
        first->getAnimalLikeDataFrom(&copyA);
        second->getAnimalLikeDataFrom(&copyB);
        MatchItemLogic::clearMatchState(logic);
        return false;
    }
    // Both cells are queued even if only one made a line.
    logic->matchCheckQueue.push_back(pair[0]);
    logic->matchCheckQueue.push_back(pair[1]);
    MatchItemLogic::clearMatchState(logic);
    return true;
}

void SwapItemLogic::swapItemData(GameBoardLogic* logic, const IntCoord& a, const IntCoord& b, bool refresh) {
    GameItemData* first = logic->book.get(a);
    GameItemData* second = logic->book.get(b);
    if (first == nullptr || second == nullptr || first == second) return;
    GameItemData copyA = *first;
    GameItemData copyB = *second;
    first->getAnimalLikeDataFrom(&copyB);
    second->getAnimalLikeDataFrom(&copyA);
    // Without refresh, or with no magic lamp in either cell, the exchange is all that happens.
    // Otherwise the block state of both cells is updated first and the falling help map after it.
    if (!refresh || (first->kind != Tile::MagicLamp && second->kind != Tile::MagicLamp)) return;
    logic->checkItemBlock(a);
    logic->checkItemBlock(b);
    FallingItemLogic::preUpdateHelpMap(logic);
}
