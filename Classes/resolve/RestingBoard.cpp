/*
 * Plays the fall of the pieces on a light copy of the board, leaving the game items untouched. The
 * constructor makes one spot per book cell, under the same index, and settles them; settle repeats
 * passes in which fill picks the feeding cell and takeFrom moves its piece. A dropped piece stays
 * on the copy, so colourAt and matchesAt afterwards answer for a board that includes it.
 */
#include "resolve/RestingBoard.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "resolve/FallingItemLogic.h"

namespace {

using L = FallingItemLogic;

// A piece being destroyed is gone by the time its neighbours rest.
bool stays(const GameItemData* cell) {
    return cell->exists && !cell->vacant && cell->status != ItemStatus::Matched &&
           cell->status != ItemStatus::Blasted && cell->status != ItemStatus::Hit;
}

bool fromTop(int source) {
    return source == L::SourceTop || source == L::SourceTopLeft || source == L::SourceTopRight ||
           source == L::SourceTopLeftRight || source == L::SourceProduct;
}

bool fromPass(int source) {
    return source == L::SourcePass || source == L::SourcePassLeft || source == L::SourcePassRight ||
           source == L::SourcePassLeftRight;
}

}  // namespace

RestingBoard::RestingBoard(const GameBoardLogic* logic) : logic_(logic) {
    const std::vector<GameItemData*>& cells = logic->book.items;
    spots_.resize(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const GameItemData* cell = cells[i];
        // A null cell keeps the default spot, which is closed. fill relies on this: it reads the
        // cell's coord without a check, and settle calls it for open spots only.
        if (cell == nullptr) continue;
        Spot& spot = spots_[i];
        spot.open = cell->exists && !cell->blocked;
        spot.source = cell->fallSource;
        if (fromPass(spot.source)) spot.enter = logic->book.index(cell->getPortalEnter());
        spot.piece = stays(cell);
        // A piece that cannot move still fills its spot, so nothing falls into or through it.
        spot.moves = spot.piece && spot.open && cell->kind != Tile::NoCell && cell->kind != Tile::MagicLamp;
        spot.colour = spot.piece && cell->isColorful() ? cell->property.color : AnimalColor::None;
    }
    settle();
}

int RestingBoard::at(const IntCoord& c, int rows, int columns) const {
    IntCoord other = c;
    other.row += rows;
    other.column += columns;
    return logic_->book.index(other);
}

bool RestingBoard::takeFrom(int index, int from) {
    if (from < 0 || !spots_[static_cast<size_t>(from)].moves) return false;
    Spot& source = spots_[static_cast<size_t>(from)];
    Spot& target = spots_[static_cast<size_t>(index)];
    target.piece = target.moves = true;
    target.colour = source.colour;
    target.dropped = source.dropped;
    // The emptied spot keeps open, source and enter, which belong to the cell; everything else
    // went along with the piece, including the dropped mark that drop follows.
    source = Spot{source.open, false, false, AnimalColor::None, source.source, source.enter, false};
    return true;
}

// Straight down and through portals first; sideways only into a cell with no source above.
bool RestingBoard::fill(int index) {
    const Spot& spot = spots_[static_cast<size_t>(index)];
    const IntCoord& c = logic_->book.items[static_cast<size_t>(index)]->coord;
    if (fromTop(spot.source)) return takeFrom(index, at(c, -1, 0));
    if (fromPass(spot.source)) return takeFrom(index, spot.enter);
    bool left = spot.source == L::SourceLeft || spot.source == L::SourceLeftRight;
    bool right = spot.source == L::SourceRight || spot.source == L::SourceLeftRight;
    return (left && takeFrom(index, at(c, -1, -1))) || (right && takeFrom(index, at(c, -1, 1)));
}

void RestingBoard::settle() {
    // Bounded, so that portals feeding each other cannot keep it going.
    const size_t limit = 2 * spots_.size() + 2;
    for (size_t pass = 0; pass < limit; ++pass) {
        bool moved = false;
        // Walking the indices downwards lets a spot emptied in this pass be refilled in the same
        // pass when its own turn is still to come.
        for (size_t i = spots_.size(); i-- > 0;) {
            const Spot& spot = spots_[i];
            if (spot.open && !spot.piece && fill(static_cast<int>(i))) moved = true;
        }
        if (!moved) return;
    }
}

// The piece is marked, everything settles, and the mark shows where it ended. The mark is then
// cleared so that a later drop finds only its own piece.
IntCoord RestingBoard::drop(const IntCoord& c, AnimalTypeConfig colour) {
    int index = logic_->book.index(c);
    if (index < 0 || !spots_[static_cast<size_t>(index)].open || spots_[static_cast<size_t>(index)].piece) return c;
    Spot& spot = spots_[static_cast<size_t>(index)];
    spot.piece = spot.moves = spot.dropped = true;
    spot.colour = colour;
    settle();
    for (size_t i = 0; i < spots_.size(); ++i) {
        if (spots_[i].dropped) {
            spots_[i].dropped = false;
            return logic_->book.items[i]->coord;
        }
    }
    return c;
}

AnimalTypeConfig RestingBoard::colourAt(const IntCoord& c) const {
    int index = logic_->book.index(c);
    return index < 0 ? AnimalColor::None : spots_[static_cast<size_t>(index)].colour;
}

// Counts up to two equal neighbours each way and takes the piece at c as the third: one on the
// left and one on the right give 1 + 1 = 2, a line. The spot at c itself is not read, so any
// colour can be tried there.
bool RestingBoard::matchesAt(const IntCoord& c, AnimalTypeConfig colour) const {
    auto run = [this, &c, colour](int rows, int columns) {
        int n = 0;
        for (int k = 1; k <= 2; ++k) {
            if (colourAt(IntCoord{c.row + rows * k, c.column + columns * k, c.page}) != colour) break;
            ++n;
        }
        return n;
    };
    return run(-1, 0) + run(1, 0) >= 2 || run(0, -1) + run(0, 1) >= 2;
}
