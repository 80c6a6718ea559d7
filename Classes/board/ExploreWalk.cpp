/*
 * Decides an explore hero's walk from the board's cells alone, one step per call. A step looks for
 * the next cell among the four neighbours, then lets the goal, a barrier or open road pick the
 * state and what becomes of the plays left. Plays a blow cannot use go back into the logic's
 * exploreSteps. The held positions carry over between calls, so that a later blow from the same
 * cell can tell it follows a held one.
 */
#include "board/ExploreWalk.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "board/TileConst.h"

namespace {

constexpr TileConst GOAL = Tile::ExplorePoint + 1;

// A road piece and the facing on it (0: that of the cell it leads on to, above for 230 and
// below for 231).
struct RoadPiece {
    TileConst piece;
    int face;
};
// Each piece here also appears in one of getNext's four side lists, so the two tables have to
// change together.
const RoadPiece ROAD_PIECES[] = {{230, 0},  {231, 0},  {232, -1}, {233, 1},  {234, -1}, {235, -1},
                                 {236, 1},  {237, 1},  {238, -1}, {239, -1}, {240, 1},  {241, 1}};

TileConst pieceOf(const GameItemData* cell) {
    const GameItemProperty* road = cell ? cell->layer(Tile::ExploreRoad) : nullptr;
    return road ? road->tile : 0;
}

bool isPiece(const GameItemData* cell, std::initializer_list<TileConst> pieces) {
    const TileConst piece = pieceOf(cell);
    return std::find(pieces.begin(), pieces.end(), piece) != pieces.end();
}

}  // namespace

// ---- the road ----

GameItemData* ExploreWalk::getNext(GameBoardLogic* logic, const IntCoord& c) {
    if (!logic) return nullptr;
    // Above, below, left, right: each side's pieces are those entered from this cell.
    std::array<GameItemData*, 4> side = logic->book.view.side(c);
    // The piece number carries the direction of travel, which keeps the hero from turning back:
    // after a step left onto a 232, a 232 behind on the right does not match the right side's
    // list.
    if (isPiece(side[0], {230, 234, 240})) return side[0];
    if (isPiece(side[1], {231, 236, 238})) return side[1];
    if (isPiece(side[2], {232, 235, 239})) return side[2];
    if (isPiece(side[3], {233, 237, 241})) return side[3];
    // The goal is tried only after road pieces, so a matching piece on one side wins over a goal
    // on another.
    for (GameItemData* cell : side)
        if (checkFinishing(cell)) return cell;
    return nullptr;
}

int ExploreWalk::getFaceDirection(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = logic ? logic->book.get(c) : nullptr;
    if (!cell || cell->kind == Tile::ExploreTarget || !cell->has(Tile::ExploreRoad)) return 1;
    const TileConst piece = pieceOf(cell);
    for (const RoadPiece& p : ROAD_PIECES) {
        if (p.piece != piece) continue;
        if (p.face != 0) return p.face;
        std::array<GameItemData*, 4> side = logic->book.view.side(c);
        GameItemData* on = piece == 230 ? side[0] : side[1];
        // Follows a vertical run cell by cell until a piece with its own facing; a 230 below a 234
        // faces -1.
        return on ? getFaceDirection(logic, on->coord) : 1;
    }
    return 1;
}

bool ExploreWalk::checkFinishing(const GameItemData* cell) {
    return cell && cell->has(Tile::ExplorePoint, GOAL);
}

bool ExploreWalk::hasBarrier(const GameItemData* cell) {
    return barrierLevel(cell) != 0;
}

int ExploreWalk::barrierLevel(const GameItemData* cell) {
    if (!cell) return 0;
    const int sum = cell->levelSum({Tile::Locker, Tile::Chest, Tile::Furball});
    if (sum != 0) return sum;
    // The cell's own level counts only when the three layers sum to 0 and the cell is blocked.
    return cell->blocked ? cell->level(0) : 0;
}

bool ExploreWalk::isFinished(const GameItemData* hero) {
    return hero && hero->effectedKinds.count(Tile::ExploreHero) != 0;
}

GameItemData* ExploreWalk::findHero(GameBoardLogic* logic) {
    if (!logic) return nullptr;
    for (GameItemData* cell : logic->book.view.items)
        if (cell && cell->kind == Tile::ExploreHero && !isFinished(cell)) return cell;
    return nullptr;
}

// ---- steps ----

ExploreWalk::Step ExploreWalk::decide(GameBoardLogic* logic, const IntCoord& from, int times) {
    Step step;
    step.from = from;
    step.to = from;
    // Read before the hold is cleared, since windUp depends on it further down.
    const bool repeated = isHeld(from);
    hold(from, false);
    const int left = std::max(0, times - 1);
    GameItemData* next = logic && !isFinished(logic->book.get(from)) ? getNext(logic, from) : nullptr;
    // On the goal, or where the road ends: the hero stands and the steps left are dropped.
    if (!next) return step;
    step.to = next->coord;
    if (checkFinishing(next)) {
        step.state = ARRIVING;
        return step;
    }
    if (!hasBarrier(next)) {
        step.state = MOVING;
        step.times = left;
        return step;
    }
    step.windUp = !repeated;
    const int level = barrierLevel(next);
    if (left > 0 && level == 1) {
        // The blow breaks the barrier and takes the hero into its cell: two steps.
        step.state = BREAKING;
        // With 3 plays and a level 1 barrier, left is 2: the break uses two plays and 1 goes back.
        logic->exploreSteps += left - 1;
        return step;
    }
    step.state = ATTACKING;
    // With 3 plays against level 2, 2 go back and the hero is held; a last play returns nothing
    // and sets no hold.
    if (left > 0) {
        logic->exploreSteps += left;
        step.holds = level != 1;
        if (step.holds) hold(from, true);
    }
    return step;
}

bool ExploreWalk::powerCollected(GameBoardLogic* logic) {
    if (!findHero(logic)) return false;
    ++logic->exploreSteps;
    // Set, not added: a second gem during a flight restarts the wait.
    _lockFrames = POWER_FLIGHT_FRAMES;
    return true;
}

bool ExploreWalk::isHeld(const IntCoord& hero) const {
    return std::find(_held.begin(), _held.end(), hero) != _held.end();
}

void ExploreWalk::hold(const IntCoord& hero, bool held) {
    auto at = std::find(_held.begin(), _held.end(), hero);
    if (held && at == _held.end()) _held.push_back(hero);
    if (!held && at != _held.end()) _held.erase(at);
}
