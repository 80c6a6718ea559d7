#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "board/IntCoord.h"
#include "board/IntSize.h"

// A grid of elements laid out row by row, with the coordinate of item 0 and
// a size. A coordinate addresses an item only on the origin's page and
// inside the rectangle; everything else has no item.
template <class T>
class Page {
public:
    // Answers 1 to keep, 0 to drop, -1 to drop this and every later element.
    // It may replace the element it is given.
    using Filter = std::function<int(T&)>;
    using Slice = std::vector<T>;

    std::vector<T> items;
    IntCoord origin = IntCoord::ZERO;
    IntSize size;

    // Index of the item at c, -1 when c has none.
    int index(const IntCoord& c) const {
        if (items.empty() || c.page != origin.page) return -1;
        // Wide arithmetic: far-off coordinates must not overflow on their way out.
        long long r = static_cast<long long>(c.row) - origin.row;
        long long col = static_cast<long long>(c.column) - origin.column;
        if (r < 0 || r >= size.height || col < 0 || col >= size.width) return -1;
        long long i = size.width * r + col;
        return i < static_cast<long long>(items.size()) ? static_cast<int>(i) : -1;
    }

    bool contains(const IntCoord& c) const { return index(c) >= 0; }

    // The item at c, or an empty element when c has none.
    T get(const IntCoord& c) const {
        int i = index(c);
        return i < 0 ? T() : items[i];
    }

    // Coordinate of an item index relative to the origin; page counts whole
    // pages of items. The inverse of index() on every page.
    IntCoord coord(int i) const {
        int area = size.width * size.height;
        if (i < 0 || area <= 0) return IntCoord::NPOS;
        return IntCoord{(i % area) / size.width, i % size.width, i / area};
    }

    Slice slice_top(const IntCoord& c, unsigned n = 0, const Filter& filter = nullptr) const {
        return walk(c, -1, 0, n, filter);
    }
    Slice slice_bottom(const IntCoord& c, unsigned n = 0, const Filter& filter = nullptr) const {
        return walk(c, 1, 0, n, filter);
    }
    Slice slice_left(const IntCoord& c, unsigned n = 0, const Filter& filter = nullptr) const {
        return walk(c, 0, -1, n, filter);
    }
    Slice slice_right(const IntCoord& c, unsigned n = 0, const Filter& filter = nullptr) const {
        return walk(c, 0, 1, n, filter);
    }

    // Top, bottom, left and right joined in this order.
    Slice slice_side(const IntCoord& c, unsigned n = 0, const Filter& filter = nullptr) const {
        std::array<Slice, 4> parts = slice_side4(c, n, filter);
        Slice result;
        result.reserve(parts[0].size() + parts[1].size() + parts[2].size() + parts[3].size());
        for (const Slice& part : parts) result.insert(result.end(), part.begin(), part.end());
        return result;
    }

    // Indexed by side: top, bottom, left, right.
    std::array<Slice, 4> slice_side4(const IntCoord& c, unsigned n = 0,
                                     const Filter& filter = nullptr) const {
        return {slice_top(c, n, filter), slice_bottom(c, n, filter), slice_left(c, n, filter),
                slice_right(c, n, filter)};
    }

    // Nearest item on each side, empty where there is none or the filter drops it.
    std::array<T, 4> side(const IntCoord& c, const Filter& filter = nullptr) const {
        std::array<T, 4> result{};
        std::array<Slice, 4> parts = slice_side4(c, 1, filter);
        for (size_t s = 0; s < 4; ++s) {
            if (!parts[s].empty()) result[s] = parts[s].front();
        }
        return result;
    }

    // One slot per neighbour in the order of IntCoord::arround.
    std::array<T, 8> arround(const IntCoord& c, const Filter& filter = nullptr) const {
        std::array<T, 8> result{};
        std::vector<IntCoord> around = c.arround();
        for (size_t k = 0; k < around.size(); ++k) {
            int i = index(around[k]);
            if (i < 0) continue;
            T item = items[i];
            if (!filter || filter(item) == 1) result[k] = item;
        }
        return result;
    }

    // The rectangle between c1 and c2, row by row; a filter answer other than
    // 0 keeps. The filter sees a copy of each element.
    Slice slice_rectangle(const IntCoord& c1, const IntCoord& c2, const Filter& filter = nullptr) const {
        Slice result;
        if (c1.page != c2.page) return result;
        int rowTo = std::min(std::max(c1.row, c2.row), lastRow());
        int colTo = std::min(std::max(c1.column, c2.column), lastColumn());
        for (int r = std::max(std::min(c1.row, c2.row), firstRow()); r <= rowTo; ++r) {
            for (int col = std::max(std::min(c1.column, c2.column), firstColumn()); col <= colTo; ++col) {
                int i = index(IntCoord{r, col, c1.page});
                if (i < 0) continue;
                T item = items[i];
                if (!filter || filter(item) != 0) result.push_back(items[i]);
            }
        }
        return result;
    }

    // Items within |drow| + |dcolumn| <= n of c, row by row.
    Slice slice_rhombus(const IntCoord& c, int n) const {
        Slice result;
        if (n < 0) return result;
        for (int r = firstRow(); r <= lastRow(); ++r) {
            for (int col = firstColumn(); col <= lastColumn(); ++col) {
                int i = index(IntCoord{r, col, c.page});
                if (i >= 0 && distance(r, c.row) + distance(col, c.column) <= n) result.push_back(items[i]);
            }
        }
        return result;
    }

    Slice slice_horizontal(const IntCoord& c) const {
        Slice result;
        if (!contains(c)) return result;
        for (int col = 0; col < size.width; ++col)
            result.push_back(get(IntCoord{c.row, origin.column + col, c.page}));
        return result;
    }

    Slice slice_vertical(const IntCoord& c) const {
        Slice result;
        if (!contains(c)) return result;
        for (int r = 0; r < size.height; ++r)
            result.push_back(get(IntCoord{origin.row + r, c.column, c.page}));
        return result;
    }

    // From an item index: it and every width-th item after it, at most
    // height of them and never past the last item.
    Slice slice_vertical(int i) const {
        Slice result;
        if (i < 0 || size.width <= 0) return result;
        for (int k = 0; k < size.height && i + k * size.width < static_cast<int>(items.size()); ++k) {
            result.push_back(items[i + k * size.width]);
        }
        return result;
    }

    // The items that pass the filter, by key; each list in storage order.
    template <class K>
    std::map<K, Slice> group(const std::function<K(T&)>& key,
                             const std::function<bool(T&)>& filter = nullptr) {
        std::map<K, Slice> result;
        for (T& item : items) {
            if (!filter || filter(item)) result[key(item)].push_back(item);
        }
        return result;
    }

    std::vector<Slice> slice_front_rows(unsigned n) const {
        int count = static_cast<int>(std::min<unsigned>(n, std::max(size.height, 0)));
        return rows(0, count);
    }

    std::vector<Slice> slice_back_rows(unsigned n) const {
        int count = static_cast<int>(std::min<unsigned>(n, std::max(size.height, 0)));
        return rows(size.height - count, count);
    }

    static void filter_slice(Slice& slice, const Filter& filter) {
        if (!filter) return;
        Slice kept;
        for (T& item : slice) {
            int answer = filter(item);
            if (answer < 0) break;
            if (answer > 0) kept.push_back(item);
        }
        slice.swap(kept);
    }

private:
    // The filter sees each item in turn, as filter_slice would on the whole
    // walk, so the walk stops where the filter does.
    Slice walk(const IntCoord& c, int dRow, int dColumn, unsigned n, const Filter& filter) const {
        Slice result;
        if (!contains(c)) return result;
        IntCoord at = c;
        for (unsigned taken = 1;; ++taken) {
            at.row += dRow;
            at.column += dColumn;
            int i = index(at);
            if (i < 0) break;
            T item = items[i];
            int answer = filter ? filter(item) : 1;
            if (answer < 0) break;
            if (answer > 0) result.push_back(item);
            if (n != 0 && taken == n) break;
        }
        return result;
    }

    std::vector<Slice> rows(int firstLocalRow, int count) const {
        std::vector<Slice> result;
        for (int r = firstLocalRow; r < firstLocalRow + count; ++r) {
            Slice row;
            for (int col = 0; col < size.width; ++col) {
                size_t i = static_cast<size_t>(size.width * r + col);
                if (i < items.size()) row.push_back(items[i]);
            }
            result.push_back(row);
        }
        return result;
    }

    // Areas are cut to the page, relative to its origin: a window below row 0
    // of the board slices like the board itself, and an area outside the
    // page gives nothing.
    int firstRow() const { return origin.row; }
    static long long distance(int a, int b) { return std::llabs(static_cast<long long>(a) - b); }
    int lastRow() const { return origin.row + size.height - 1; }
    int firstColumn() const { return origin.column; }
    int lastColumn() const { return origin.column + size.width - 1; }
};
