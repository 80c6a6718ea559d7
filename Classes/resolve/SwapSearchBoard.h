#pragma once

#include <array>
#include <vector>

#include "board/AnimalTypeConfig.h"
#include "board/IntCoord.h"
#include "board/SwapItemResultType.h"
#include "board/TileConst.h"
#include "resolve/SwapItemInfo.h"

class GameBoardLogic;
class GameItemData;

// What the swap search reads of each visible cell, taken once per search, so
// that a pair is rated without a trial exchange and without building a slice:
// whether the piece may be swapped, its colour and kinds, whether the cell and
// the piece can stand in a line, and how far a colour runs from each cell.
// A rating is exactly what SwapItemLogic::trySwap with rating answers; the
// record with its match lists is built only for the pairs a search keeps.
// Cells are addressed by their index in the view; directions are the sides
// top, bottom, left and right (0 to 3).
class SwapSearchBoard {
public:
    struct Rating {
        SwapItemResultType result = SwapResult::None;
        std::array<TileConst, 2> kinds = {0, 0};
        std::array<AnimalTypeConfig, 2> colors = {0, 0};
        // Per side, the run lengths top, bottom, left, right.
        int lengths[2][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    };

    SwapSearchBoard(GameBoardLogic* logic, const std::vector<IntCoord>& excluded);

    // False when the view and the board disagree about where a cell lies;
    // then every pair has to be rated in full.
    bool consistent() const { return _consistent; }
    // The view index of c, -1 off the view.
    int indexOf(const IntCoord& c) const;
    // The index beside `at` on side d, -1 off the view.
    int neighbour(int at, int d) const { return _cells[static_cast<size_t>(at)].next[d]; }
    GameItemData* item(int at) const { return _cells[static_cast<size_t>(at)].item; }
    bool excluded(int at) const { return _cells[static_cast<size_t>(at)].excluded; }

    // The pair of `at` and its neighbour on side d, `at` first.
    Rating rate(int at, int d) const;
    // The record of the rated pair: cells, kinds, colours and, when recording, the match lists.
    void fill(const Rating& rating, int at, int d, bool recording, SwapItemInfo& info) const;

private:
    struct Cell {
        GameItemData* item = nullptr;
        AnimalTypeConfig color = 0;
        // The colour a walk meets here, 0 where a line stops.
        AnimalTypeConfig runColor = 0;
        TileConst animalType = 0;
        bool swappable = false;
        bool heldOut = false;
        // The two halves of isMatchable across a trial exchange: what stays with the cell, what moves.
        bool cellTakesLine = false;
        bool pieceTakesLine = false;
        bool excluded = false;
        // Sides with a wall or fence, bit d for side d.
        unsigned fences = 0;
        // Per side: the neighbour's index or -1, and the cells from here on in this cell's colour.
        int next[4] = {-1, -1, -1, -1};
        int run[4] = {0, 0, 0, 0};
    };

    void link();
    bool agrees(GameBoardLogic* logic) const;
    int runLength(int at, int d, int partner, AnimalTypeConfig color, bool partnerLined) const;
    TileConst side(int at, int partner, int* lengths) const;

    std::vector<Cell> _cells;
    IntCoord _origin;
    int _width = 0;
    int _height = 0;
    bool _consistent = false;
};
