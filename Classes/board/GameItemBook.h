#pragma once

#include <array>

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
};
