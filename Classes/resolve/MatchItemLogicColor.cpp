/*
 * Works out which colour would give a plain animal its strongest match. For each colour the run
 * counts around a cell go through a ranked list of rules, and the first rule met yields a priority
 * and colour, by which the board's swappable animals are grouped. A separate query lists the
 * neighbours that would match a given colour at a cell.
 */
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "resolve/MatchItemLogic.h"

namespace {

using Key = MatchItemLogic::ColorNeedKey;

constexpr AnimalTypeConfig FIRST_COLOR = 1;
constexpr AnimalTypeConfig LAST_COLOR = 6;

// Holds the two counts of checkMaxMatchTimes for one colour. The rules treat them as neighbours
// without the cell itself, so a line of five needs a count of 4.
struct Runs {
    AnimalTypeConfig color;
    int v;
    int h;
};

// A rule answers a priority through one run count, or 0 when it is not met.
using Rule = int (*)(const Runs& r, bool flag);

// The sign of the result tells whether the other axis is empty. With reach 3, met 4 and crossed
// -4, counts 3 and 0 give 4, while 3 and 1 give -4.
int viaEither(const Runs& r, int reach, int met, int crossed) {
    if (r.v >= reach) return r.h == 0 ? met : crossed;
    if (r.h >= reach) return r.v == 0 ? met : crossed;
    return 0;
}

int lineOfFive(const Runs& r, bool) {
    return viaEither(r, 4, 6, -6);
}

// Exactly two on both axes gives 5; a longer arm, such as 3 and 2, gives -5.
int crossing(const Runs& r, bool) {
    if (r.v < 2 || r.h < 2) return 0;
    return r.v == 2 && r.h == 2 ? 5 : -5;
}

// Without the flag a vertical four ranks below a horizontal one.
int lineOfFour(const Runs& r, bool flag) {
    // With v = 3 and h = 0 the result is 4 when the flag is set and 3 when it is not.
    if (flag || r.v < 3) return viaEither(r, 3, 4, -4);
    return r.h == 0 ? 3 : -3;
}

int lineOfThree(const Runs& r, bool) {
    return viaEither(r, 2, 2, -2);
}

int nearMiss(const Runs& r, bool) {
    // Rules above take any colour with a count of 2 or more, so this one is met only by one
    // neighbour on each axis.
    return r.v >= 1 && r.h >= 1 ? 1 : 0;
}

// Strongest first. This order decides, not the number: -6 is found before 5.
const Rule RULES[] = {lineOfFive, crossing, lineOfFour, lineOfThree, nearMiss};

// Tries each rule on all colours before the next rule, so within a rule the lowest colour wins. A
// negative priority counts as met; only 0 moves on. With no rule met the cell keeps its own colour
// under priority 0.
Key bestKey(GameBoardLogic* logic, const GameItemData* cell, bool flag) {
    std::vector<Runs> runs;
    for (AnimalTypeConfig color = FIRST_COLOR; color <= LAST_COLOR; ++color) {
        std::pair<int, int> counts = logic->checkMaxMatchTimes(cell->coord, color);
        if (counts.first != 0 || counts.second != 0) runs.push_back({color, counts.first, counts.second});
    }
    for (Rule rule : RULES) {
        for (const Runs& r : runs) {
            int priority = rule(r, flag);
            if (priority != 0) return {priority, r.color};
        }
    }
    return {0, cell->property.color};
}

// Stops at the first empty or differently coloured cell, so matching cells behind a gap do not
// count.
std::vector<GameItemData*> cutAtColor(const std::vector<GameItemData*>& slice, AnimalTypeConfig color) {
    std::vector<GameItemData*> kept;
    for (GameItemData* cell : slice) {
        if (cell == nullptr || cell->property.color != color) break;
        kept.push_back(cell);
    }
    return kept;
}

void addAxis(std::vector<IntCoord>& out, const std::vector<GameItemData*>& a,
             const std::vector<GameItemData*>& b) {
    // One neighbour plus the cell itself makes only two, so the axis adds nothing. One on each
    // side is enough.
    if (a.size() + b.size() <= 1) return;
    for (const GameItemData* cell : a) out.push_back(cell->coord);
    for (const GameItemData* cell : b) out.push_back(cell->coord);
}

}  // namespace

MatchItemLogic::ColorNeedGroups MatchItemLogic::groupMostNeedOfColor(GameBoardLogic* logic, bool flag) {
    std::function<Key(GameItemData*&)> key = [logic, flag](GameItemData*& cell) {
        return bestKey(logic, cell, flag);
    };
    // The null test belongs here, as bestKey reads the cell unchecked.
    std::function<bool(GameItemData*&)> swappable = [](GameItemData*& cell) {
        return cell != nullptr && cell->exists && cell->isNormalAnimal() && cell->canBeSwap();
    };
    return logic->book.group(key, swappable);
}

// Groups the whole board again on each call, which is costly inside a loop over cells. A cell the
// filter turned away answers its present colour, and a missing one answers 0.
AnimalTypeConfig MatchItemLogic::checkMostNeedOfColor(GameBoardLogic* logic, const IntCoord& c) {
    for (const auto& group : groupMostNeedOfColor(logic, false)) {
        for (const GameItemData* cell : group.second)
            if (cell->coord == c) return group.first.second;
    }
    const GameItemData* cell = logic->book.get(c);
    return cell != nullptr ? cell->property.color : 0;
}

std::vector<IntCoord> MatchItemLogic::matchCoords(GameBoardLogic* logic, const IntCoord& c,
                                                  AnimalTypeConfig color) {
    std::array<std::vector<GameItemData*>, 4> sides = logic->book.view.slice_side4(c);
    for (auto& side : sides) side = cutAtColor(side, color);
    std::vector<IntCoord> result;
    // Opposite sides are added up per axis, so sides 0 and 1 must stay paired, as must 2 and 3.
    addAxis(result, sides[0], sides[1]);
    addAxis(result, sides[2], sides[3]);
    return result;
}
