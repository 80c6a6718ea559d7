/*
 * Chooses one venom spread at random among the cells of the view and queues it as an action
 * record, and separately takes single grades off dig jewels and snow. The spread check scans each
 * venom cell's four sides, sorts the reachable targets into plain and special ones, and draws from
 * one of the two lists. The grade loss changes the cell at once and leaves a record of what
 * happened.
 */
#include "resolve/GameExtandPlayLogic.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/RandomObject.h"
#include "resolve/CoverRecords.h"

namespace {

constexpr int DIG_JEWEL_POINTS = 1500;
constexpr int DIG_JEWEL_FRAMES = 18;

// The page is left out of the key, which is enough here because a target is looked up on the page
// of its venom cell.
std::string targetKey(const GameItemData* cell) {
    char key[32];
    std::snprintf(key, sizeof key, "%d_%d", cell->coord.row, cell->coord.column);
    return key;
}

bool byRowThenColumn(const GameExtandPlayLogic::PositionItem& a, const GameExtandPlayLogic::PositionItem& b) {
    if (a.target->coord.row != b.target->coord.row) return a.target->coord.row < b.target->coord.row;
    return a.target->coord.column < b.target->coord.column;
}

}  // namespace

bool GameExtandPlayLogic::isVenomSource(const GameItemData* cell) {
    if (!cell->exists || cell->fence.isSideClosed() || !cell->isAvailable()) return false;
    if (cell->hasChest() || cell->has(Tile::CrystalBottle) || cell->has(Tile::Locker)) return false;
    return cell->kind == Tile::PoisonBottle || cell->kind == Tile::Poison;
}

// The side is the direction from the venom to the target, so a fence on the target's opposite side
// stands between the two and stops the spread.
bool GameExtandPlayLogic::isVenomTarget(const GameItemData* cell, int side) {
    if (cell->hasFurball() || cell->has(Tile::Locker) || cell->has(Tile::Dandelion)) return false;
    if (cell->has(Tile::CrystalBottle) || cell->hasChest()) return false;
    if (cell->fence.hasSideOpposite(side)) return false;
    return cell->kind == Tile::Crystal || cell->kind == Tile::Animal;
}

bool GameExtandPlayLogic::checkVenomSpread(GameBoardLogic* logic, const std::function<void()>& callback) {
    std::vector<PositionItem> plain;
    std::vector<PositionItem> special;
    std::set<std::string> reached;
    for (GameItemData* venom : logic->book.view.items) {
        if (!venom || !isVenomSource(venom)) continue;
        for (int side = 0; side < 4; ++side) {
            if (venom->fence.hasSide(side)) continue;
            IntCoord step{venom->fence.getSideOffsetY(side), venom->fence.getSideOffsetX(side), 0};
            IntCoord at{venom->coord.row + step.row, venom->coord.column + step.column, venom->coord.page};
            GameItemData* target = logic->book.get(at);
            if (!target || !isVenomTarget(target, side)) continue;
            // A target beside two venoms enters the lists once, with the first venom found, so it
            // gets no double chance in the draw.
            if (!reached.insert(targetKey(target)).second) continue;
            if (!target->isAvailable()) continue;
            bool isSpecial = target->kind == Tile::Animal && target->specialType >= SpecialType::Line &&
                             target->specialType <= SpecialType::Bird;
            (isSpecial ? special : plain).push_back(PositionItem{venom, target, step});
        }
    }
    // Special animals are drawn from only when there is no plain target at all.
    std::vector<PositionItem>& chosen = plain.empty() ? special : plain;
    if (chosen.empty() || !logic->random) return false;
    // Sorting by position makes the draw independent of the scan order: with three targets, index
    // 0 is the topmost, and the leftmost within that row.
    std::sort(chosen.begin(), chosen.end(), byRowThenColumn);
    const PositionItem& spread = chosen[logic->random->rand(0, static_cast<int>(chosen.size()) - 1)];
    GameBoardActionDataSet* record =
        GameBoardActionDataSet::create(GameItemActionType::VenomSpread, GameBoardActionDataSet::NO_TIMEOUT,
                                       std::vector<IntCoord>{spread.venom->coord, spread.target->coord});
    record->kind = spread.venom->kind;
    record->callback = callback;
    logic->actions.append(GameBoardActionArray::Main, record);
    // The target is marked in the same call that queues the record, before the callback can report
    // the end of the spread.
    spread.target->blocked = true;
    return true;
}

void GameExtandPlayLogic::decreaseDigJewel(GameBoardLogic* logic, const IntCoord& c, float factor, bool quiet,
                                           bool /*unused*/) {
    GameItemData* cell = logic->book.get(c);
    if (!cell) return;
    cell->destroy(1);
    bool broken = cell->level(cell->kind) == 0;
    if (broken) cell->addItemStatus(ItemStatus::Hit);
    if (!quiet) {
        // A factor of exactly 0 counts as a full one: 0 and 1 both give 1500 points, 0.5 gives
        // 750.
        int points = factor == 0.0f ? DIG_JEWEL_POINTS : static_cast<int>(factor * DIG_JEWEL_POINTS);
        logic->addScoreAction(cell, points, 1.0f);
    }
    coverRecords::add(logic, GameItemActionType::DigJewelDec, DIG_JEWEL_FRAMES, c)->broken = broken;
}

void GameExtandPlayLogic::itemDestroyHandler(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = logic->book.get(c);
    // Handles snow alone; a cell whose snow grade is already 0 loses nothing and gets no record.
    if (!cell || cell->level(Tile::Snow) <= 0) return;
    cell->destroy(Tile::Snow, 1);
    coverRecords::addBreak(logic, cell, 1, cell->level(Tile::Snow) == 0);
}
