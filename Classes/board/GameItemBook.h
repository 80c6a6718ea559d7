#pragma once

#include <array>
#include <cstdint>

#include "board/GameItemData.h"
#include "board/IntSize.h"
#include "board/Page.h"

// The board: one flat array of cells over the whole rectangle, the visible
// window and the board cut into pages. The book owns its cells; the view and
// the pages only point to them.
class GameItemBook : public Page<GameItemData*> {
public:
    // Margins of the existing cells: top, bottom, left, right.
    using Margins = std::array<int, 4>;

    Page<GameItemData*> view;
    std::vector<Page<GameItemData*>> pages;

    GameItemBook() = default;
    GameItemBook(const GameItemBook&) = delete;
    GameItemBook& operator=(const GameItemBook&) = delete;
    GameItemBook(GameItemBook&& other) noexcept;
    GameItemBook& operator=(GameItemBook&& other) noexcept;
    ~GameItemBook();

    // Fresh default cells for a board of that size, each knowing its coordinate.
    void build(const IntSize& boardSize);
    // Deletes every cell and empties the book, its view and its pages.
    void deleteCells();

    // The view (of its current size) starting at `first`.
    void make_view(const IntCoord& first);
    void make_page(const IntSize& pageSize);
    void make_page();

    Margins padding(bool ofView) const;
    IntSize entity(bool ofView) const;
    IntCoord center(bool ofView) const;

    // Grows whenever the book's cells are made, deleted or moved in, so that
    // whoever keeps something per cell can tell a new set of cells.
    uint64_t generation() const { return _generation; }
    // Where the view's cells stand in the book: the run [first, end) of it;
    // false when they are not one run of the book.
    bool viewRun(int& first, int& end) const;

private:
    uint64_t _generation = 0;
};
