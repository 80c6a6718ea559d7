/*
 * Answers which cells a booster may be aimed at, without changing the board. The list checks guard
 * the length and pass the leading cells to a test for single cells, and those tests fetch the cell
 * through usedCell, so a null logic or an unused cell is refused in one place.
 */
#include "turn/BoosterAim.h"

#include <cstdlib>

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"

GameItemData* BoosterAim::usedCell(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = logic ? logic->book.get(c) : nullptr;
    return cell && cell->exists ? cell : nullptr;
}

bool BoosterAim::hammerable(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = usedCell(logic, c);
    return cell && cell->canBeEffectByHammer();
}

bool BoosterAim::colourable(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = usedCell(logic, c);
    if (!cell || !cell->canBeSwap()) return false;
    // Among animals only the bird is refused; other kinds must be one of the three named below.
    if (cell->kind == Tile::Animal) return cell->specialType != SpecialType::Bird;
    return cell->kind == Tile::Butterfly || cell->kind == Tile::ExplorePower || cell->kind == Tile::Crystal;
}

bool BoosterAim::repaintable(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = usedCell(logic, c);
    // Any of these items or a chest rules the cell out, even when the animal in it is normal and
    // could be swapped.
    if (!cell || cell->hasAny({Tile::Locker, Tile::Dandelion, Tile::CrystalBottle}) || cell->hasChest()) return false;
    return cell->isNormalAnimal() && cell->canBeSwap();
}

bool BoosterAim::swappable(GameBoardLogic* logic, const IntCoord& c) {
    GameItemData* cell = usedCell(logic, c);
    return cell && cell->kind != Tile::NoCell && cell->canBeSwap();
}

bool BoosterAim::swappablePair(GameBoardLogic* logic, const IntCoord& a, const IntCoord& b) {
    // The row and column distances must add up to exactly 1: (2,3) and (2,4) pass, a diagonal pair
    // gives 2 and a cell with itself 0.
    bool side = std::abs(a.row - b.row) + std::abs(a.column - b.column) == 1;
    return side && swappable(logic, a) && swappable(logic, b);
}

bool BoosterAim::ordinaryPiece(GameBoardLogic* logic, const IntCoord& c) {
    return ordinary(usedCell(logic, c));
}

// Takes the cell itself, for callers that already hold one; null is answered with false.
bool BoosterAim::ordinary(const GameItemData* cell) {
    return cell && cell->canBeSwap() && cell->isNormalAnimal();
}

bool BoosterAim::hammerAim(GameBoardLogic* logic, const std::vector<IntCoord>& cells) {
    return !cells.empty() && hammerable(logic, cells[0]);
}

bool BoosterAim::colourAim(GameBoardLogic* logic, const std::vector<IntCoord>& cells) {
    return !cells.empty() && colourable(logic, cells[0]);
}

bool BoosterAim::repaintAim(GameBoardLogic* logic, const std::vector<IntCoord>& cells) {
    return !cells.empty() && repaintable(logic, cells[0]);
}

bool BoosterAim::swapAim(GameBoardLogic* logic, const std::vector<IntCoord>& cells) {
    // Only the first two cells count; further ones are ignored.
    return cells.size() >= 2 && swappablePair(logic, cells[0], cells[1]);
}

bool BoosterAim::ordinaryAim(GameBoardLogic* logic, const std::vector<IntCoord>& cells) {
    // Unlike the other list checks this one accepts an empty list, so an aim without a cell
    // passes, while a given first cell must hold an ordinary piece.
    return cells.empty() || ordinaryPiece(logic, cells[0]);
}
