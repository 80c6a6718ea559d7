/*
 * Reads the visible page into flat cells and rates swaps of neighbours from them without moving a
 * piece. The constructor works in a fixed order: cell facts, exclusions, runColor, then link for
 * neighbours and run lengths, and last agrees, which tells whether the snapshot can stand in for
 * the board. rate looks up run lengths on both sides of a pair, and fill walks the same runs again
 * to list their cells. Nothing is refreshed later, so a change on the board calls for a new
 * snapshot.
 */
#include "resolve/SwapSearchBoard.h"

#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "resolve/SwapItemLogic.h"

namespace {

// Top, bottom, left, right: the order of the sides and of a record's lists.
const int DIRECTIONS[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// This works because DIRECTIONS holds opposite sides next to each other: 0 with 1, and 2 with 3.
int opposite(int d) {
    return d ^ 1;
}

bool hasLayer(const GameItemData* cell, TileConst k) {
    return cell->layer(k) != nullptr;
}

// isMatchable, less what a trial exchange moves: a piece of a lined colour
// kind meets the cell's own covers and floor there. The pieces that count as
// colour kinds are none of the kinds tested, so the tests are of layers alone.
bool cellTakesLine(const GameItemData* cell) {
    // The layer bars the cell only while its tile is FlipFloor itself.
    const GameItemProperty* flip = cell->layer(Tile::FlipFloor);
    if (flip != nullptr && flip->tile == Tile::FlipFloor) return false;
    return cell->exists && !hasLayer(cell, Tile::Furball) && !hasLayer(cell, Tile::Dandelion) &&
           !hasLayer(cell, Tile::Chest);
}

// The part of isMatchable that moves with the piece.
bool pieceTakesLine(const GameItemData* cell) {
    return cell->isColorful() && cell->specialType != SpecialType::Bird && !hasLayer(cell, Tile::Chest2) &&
           !hasLayer(cell, Tile::CrystalBottle);
}

}  // namespace

SwapSearchBoard::SwapSearchBoard(GameBoardLogic* logic, const std::vector<IntCoord>& excluded) {
    const Page<GameItemData*>& view = logic->book.view;
    _origin = view.origin;
    _width = view.size.width;
    _height = view.size.height;
    _cells.resize(view.items.size());
    for (size_t i = 0; i < _cells.size(); ++i) {
        GameItemData* item = view.items[i];
        // An empty slot keeps the defaults: it cannot be swapped, and its runColor of 0 ends a
        // line.
        if (item == nullptr) continue;
        Cell& cell = _cells[i];
        cell.item = item;
        cell.color = item->property.color;
        cell.animalType = item->getAnimalType();
        cell.swappable = item->canBeSwap();
        cell.heldOut = SwapItemLogic::heldOutOfLines(item);
        cell.cellTakesLine = cellTakesLine(item);
        cell.pieceTakesLine = pieceTakesLine(item);
        for (int d = 0; d < 4; ++d)
            if (item->fence.hasSide(d)) cell.fences |= 1u << d;
    }
    // Exclusions have to be marked before runColor is derived, since an excluded cell must break
    // the runs through it. Coordinates off the view are passed over.
    for (const IntCoord& c : excluded) {
        int i = indexOf(c);
        if (i >= 0) _cells[static_cast<size_t>(i)].excluded = true;
    }
    for (Cell& cell : _cells) {
        bool lined = cell.item != nullptr && !cell.excluded && cell.cellTakesLine && cell.pieceTakesLine;
        cell.runColor = lined ? cell.color : AnimalColor::None;
    }
    link();
    _consistent = agrees(logic);
}

void SwapSearchBoard::link() {
    // With no cells neither loop body runs, so a zero width is then never divided by.
    const int count = static_cast<int>(_cells.size());
    for (int i = 0; i < count; ++i) {
        for (int d = 0; d < 4; ++d) {
            int row = i / _width + DIRECTIONS[d][0];
            int column = i % _width + DIRECTIONS[d][1];
            // The column test keeps a row's last cell from running on into the next row: with
            // width 9, index 8 has no right neighbour although index 9 exists. The last test
            // covers a view whose final row is short.
            bool inside =
                row >= 0 && row < _height && column >= 0 && column < _width && row * _width + column < count;
            _cells[static_cast<size_t>(i)].next[d] = inside ? row * _width + column : -1;
        }
    }
    // Upwards and leftwards a neighbour comes earlier in storage, downwards and rightwards later.
    for (int d = 0; d < 4; ++d) {
        // A cell's run builds on its neighbour's, so that neighbour must be done first; the walk
        // goes through storage from the side where runs end.
        bool ascending = DIRECTIONS[d][0] < 0 || DIRECTIONS[d][1] < 0;
        for (int k = 0; k < count; ++k) {
            Cell& cell = _cells[static_cast<size_t>(ascending ? k : count - 1 - k)];
            if (cell.runColor == AnimalColor::None) continue;
            int n = cell.next[d];
            bool continues = n >= 0 && _cells[static_cast<size_t>(n)].runColor == cell.runColor;
            // Three equal colours side by side, with other colours around them, get leftward runs
            // of 1, 2, 3 and rightward runs of 3, 2, 1.
            cell.run[d] = 1 + (continues ? _cells[static_cast<size_t>(n)].run[d] : 0);
        }
    }
}

// The full rating takes a pair's cells from the board and walks the view from
// their own places: the two agree when each view slot is the board's cell of
// that place and knows it.
bool SwapSearchBoard::agrees(GameBoardLogic* logic) const {
    for (size_t i = 0; i < _cells.size(); ++i) {
        const int index = static_cast<int>(i);
        IntCoord at{_origin.row + index / _width, _origin.column + index % _width, _origin.page};
        const GameItemData* item = _cells[i].item;
        // A null slot agrees when the board also has nothing at that place.
        if (logic->book.get(at) != item || (item != nullptr && item->coord != at)) return false;
    }
    return true;
}

int SwapSearchBoard::indexOf(const IntCoord& c) const {
    if (_cells.empty() || c.page != _origin.page) return -1;
    // The differences are taken in a wider type so that coordinates far from the origin cannot
    // overflow.
    long long r = static_cast<long long>(c.row) - _origin.row;
    long long column = static_cast<long long>(c.column) - _origin.column;
    if (r < 0 || r >= _height || column < 0 || column >= _width) return -1;
    long long i = _width * r + column;
    return i < static_cast<long long>(_cells.size()) ? static_cast<int>(i) : -1;
}

// The cell must have a neighbour on side d, as the index is used unchecked. The order of the tests
// decides the result: a piece that may not be swapped gives None, then a fence, then a pair of
// specials, then a match, and what is left is Allowed.
SwapSearchBoard::Rating SwapSearchBoard::rate(int at, int d) const {
    Rating rating;
    const int other = neighbour(at, d);
    const Cell& first = _cells[static_cast<size_t>(at)];
    const Cell& second = _cells[static_cast<size_t>(other)];
    if (!first.swappable || !second.swappable) return rating;
    // The shared edge belongs to both cells, so either one can block it. For a swap to the right,
    // bit 3 of the first cell and bit 2 of the second are tested.
    if ((first.fences >> d & 1u) != 0 || (second.fences >> opposite(d) & 1u) != 0) {
        rating.result = SwapResult::Fence;
        return rating;
    }
    rating.colors = {first.color, second.color};
    // One held-out piece rules out a pair, yet the other piece may still match, so the rating goes
    // on to the lines.
    if (!first.heldOut && !second.heldOut) {
        rating.kinds = {first.animalType, second.animalType};
        rating.result = SwapItemLogic::swapSwapType(rating.kinds);
        if (rating.result != SwapResult::None) return rating;
    }
    // Entry 0 describes the lines around `at` for the piece arriving from `other`, entry 1 the
    // reverse.
    rating.kinds = {side(at, other, rating.lengths[0]), side(other, at, rating.lengths[1])};
    SwapItemResultType matched = SwapItemLogic::swapMatchType(rating.kinds);
    rating.result = matched != SwapResult::None ? matched : SwapResult::Allowed;
    return rating;
}

// Counts the cells beside `at` on side d that would continue the colour, `at` not included. Stored
// runs hold for the board before the swap, so the partner's cell is judged by partnerLined and the
// stored run is taken up again behind it. That second call passes -1 as partner and goes no
// deeper.
int SwapSearchBoard::runLength(int at, int d, int partner, AnimalTypeConfig color, bool partnerLined) const {
    int n = neighbour(at, d);
    if (n < 0) return 0;
    if (n == partner) return partnerLined ? 1 + runLength(n, d, -1, color, false) : 0;
    const Cell& next = _cells[static_cast<size_t>(n)];
    return next.runColor == color ? next.run[d] : 0;
}

// The match kind at `at` once the partner's piece has come there.
TileConst SwapSearchBoard::side(int at, int partner, int* lengths) const {
    const Cell& piece = _cells[static_cast<size_t>(partner)];
    // The lengths stay at zero here, so fill finds nothing to list for this side.
    if (piece.heldOut || piece.color == AnimalColor::None) return 0;
    // The partner's cell now holds the piece that stood at `at`.
    const Cell& away = _cells[static_cast<size_t>(at)];
    // What stays is read from the partner's cell and what moves from the piece leaving `at`,
    // because the two meet there after the swap.
    const bool partnerLined =
        !piece.excluded && piece.cellTakesLine && away.pieceTakesLine && away.color == piece.color;
    for (int d = 0; d < 4; ++d) lengths[d] = runLength(at, d, partner, piece.color, partnerLined);
    // The cell itself is not counted: two to the left and none to the right pass as 2, which
    // stands for three in a line.
    return SwapItemLogic::matchKind(static_cast<size_t>(lengths[0] + lengths[1]),
                                    static_cast<size_t>(lengths[2] + lengths[3]));
}

void SwapSearchBoard::fill(const Rating& rating, int at, int d, bool recording, SwapItemInfo& info) const {
    const int other = neighbour(at, d);
    info.recording = recording;
    info.cells = {item(at)->coord, item(other)->coord};
    info.kinds = rating.kinds;
    info.colors = rating.colors;
    // Clearing comes before the early return, so a reused record never keeps the lists of an
    // earlier pair.
    info.second_clear(0);
    info.second_clear(1);
    if (!recording || rating.result < SwapResult::FirstMatch || rating.result > SwapResult::LastMatch) return;
    const int starts[2] = {at, other};
    for (int s = 0; s < 2; ++s) {
        const int* lengths = rating.lengths[s];
        for (int axis = 0; axis < 2; ++axis) {
            // An axis counts only with two neighbours or more. Lengths of 1, 0, 2, 1 list the
            // three horizontal cells and leave out the single one above.
            if (lengths[2 * axis] + lengths[2 * axis + 1] < 2) continue;
            for (int dir = 2 * axis; dir < 2 * axis + 2; ++dir) {
                std::vector<GameItemData*>& kept =
                    info.matches[static_cast<size_t>(s)][static_cast<size_t>(dir)];
                // Cells are listed from the nearest outwards, and the swapped cell itself is not
                // among them.
                for (int k = 0, i = starts[s]; k < lengths[dir]; ++k) {
                    i = neighbour(i, dir);
                    kept.push_back(item(i));
                }
            }
        }
    }
}
