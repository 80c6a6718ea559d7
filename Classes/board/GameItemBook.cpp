/*
 * Owns the cells of the board: they are allocated one by one in row order, freed together, and
 * lent out as plain pointers to the view and the pages. Building, destroying and moving into a
 * book all go through deleteCells, which drops the lent pointers together with the cells. The view
 * and the pages are cut from the current array, so they have to be cut again after a rebuild. The
 * margin functions then measure how far the existing cells stand from the edges.
 */
#include "board/GameItemBook.h"

#include <algorithm>
#include <utility>

GameItemBook::GameItemBook(GameItemBook&& other) noexcept {
    *this = std::move(other);
}

GameItemBook& GameItemBook::operator=(GameItemBook&& other) noexcept {
    if (this == &other) return *this;
    // The array holds plain pointers, so overwriting it without this would leak the cells owned
    // until now.
    deleteCells();
    items = std::move(other.items);
    origin = other.origin;
    size = other.size;
    view = std::move(other.view);
    pages = std::move(other.pages);
    // Emptied explicitly, so that the other book's destructor cannot delete cells that belong to
    // this one now.
    other.items.clear();
    other.view.items.clear();
    other.pages.clear();
    // The cells answered to the changes of the board they came from.
    for (GameItemData* cell : items)
        if (cell) cell->attachChanges(nullptr, -1);
    ++_generation;
    ++other._generation;
    return *this;
}

GameItemBook::~GameItemBook() {
    deleteCells();
}

void GameItemBook::build(const IntSize& boardSize) {
    deleteCells();
    ++_generation;
    size = boardSize;
    origin = IntCoord::ZERO;
    int count = std::max(boardSize.width, 0) * std::max(boardSize.height, 0);
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        GameItemData* cell = GameItemData::create();
        // Row by row: with a width of 9, index 20 is row 2, column 2. A width of 0 gives no
        // rounds, so the division is never reached.
        cell->coord = IntCoord{i / boardSize.width, i % boardSize.width, 0};
        items.push_back(cell);
    }
}

void GameItemBook::deleteCells() {
    for (GameItemData*& cell : items) {
        delete cell;
        cell = nullptr;
    }
    items.clear();
    view.items.clear();
    pages.clear();
    ++_generation;
}

void GameItemBook::make_view(const IntCoord& first) {
    view.origin = first;
    view.items.clear();
    int start = index(first);
    if (start < 0) return;
    size_t count = static_cast<size_t>(std::max(view.size.width, 0) * std::max(view.size.height, 0));
    size_t end = std::min(items.size(), static_cast<size_t>(start) + count);
    view.items.assign(items.begin() + start, items.begin() + end);
}

bool GameItemBook::viewRun(int& first, int& end) const {
    first = 0;
    end = 0;
    // An empty view counts as the valid run [0, 0).
    if (view.items.empty()) return true;
    int start = index(view.origin);
    size_t n = view.items.size();
    if (start < 0 || static_cast<size_t>(start) + n > items.size()) return false;
    // Compares only the two ends of the run, which keeps the check cheap for a view of any size.
    if (items[static_cast<size_t>(start)] != view.items.front() ||
        items[static_cast<size_t>(start) + n - 1] != view.items.back())
        return false;
    first = start;
    end = start + static_cast<int>(n);
    return true;
}

void GameItemBook::make_page(const IntSize& pageSize) {
    pages.clear();
    size_t run = static_cast<size_t>(std::max(pageSize.width, 0) * std::max(pageSize.height, 0));
    // With a run of 0 the loop below would never advance.
    if (run == 0) return;
    // A trailing part shorter than a page would give a page with missing cells.
    for (size_t start = 0; start + run <= items.size(); start += run) {
        Page<GameItemData*> page;
        page.origin = IntCoord::ZERO;
        page.size = pageSize;
        page.items.assign(items.begin() + start, items.begin() + start + run);
        pages.push_back(page);
    }
}

void GameItemBook::make_page() {
    make_page(size);
}

GameItemBook::Margins GameItemBook::padding(bool ofView) const {
    const Page<GameItemData*>& page = ofView ? view : *this;
    int minColumn = page.origin.column + page.size.width - 1;
    int minRow = page.origin.row + page.size.height - 1;
    int maxColumn = 0;
    int maxRow = 0;
    for (const GameItemData* cell : page.items) {
        if (cell == nullptr || !cell->exists) continue;
        minColumn = std::min(minColumn, cell->coord.column);
        minRow = std::min(minRow, cell->coord.row);
        maxColumn = std::max(maxColumn, cell->coord.column);
        maxRow = std::max(maxRow, cell->coord.row);
    }
    // In a book of 9 rows whose existing cells span rows 2 to 7, the top margin is 2 and the
    // bottom one 9 - 1 - 7 = 1.
    return {minRow, page.size.height - 1 - maxRow, minColumn, page.size.width - 1 - maxColumn};
}

IntSize GameItemBook::entity(bool ofView) const {
    const Page<GameItemData*>& page = ofView ? view : *this;
    Margins m = padding(ofView);
    return IntSize{page.size.width - m[2] - m[3], page.size.height - m[0] - m[1]};
}

IntCoord GameItemBook::center(bool ofView) const {
    Margins m = padding(ofView);
    IntSize e = entity(ofView);
    return IntCoord{m[0] + e.height / 2, m[2] + e.width / 2, 0};
}
