/*
 * Arithmetic, neighbour tests, text form and JSON reading for board cells. The binary operators
 * copy the left side and go through the compound ones, so the page is added and subtracted like
 * row and column.
 */
#include "board/IntCoord.h"

#include <cstdlib>

#include "board/JsonUtils.h"

int& IntCoord::operator[](unsigned long index) {
    return const_cast<int&>(static_cast<const IntCoord&>(*this)[index]);
}

const int& IntCoord::operator[](unsigned long index) const {
    if (index == 0) return column;
    if (index == 1) return row;
    // Every index from 2 up lands on the page.
    return page;
}

IntCoord IntCoord::operator+(const IntCoord& other) const {
    IntCoord sum(*this);
    return sum += other;
}

IntCoord& IntCoord::operator+=(const IntCoord& other) {
    column += other.column;
    row += other.row;
    page += other.page;
    return *this;
}

IntCoord IntCoord::operator-(const IntCoord& other) const {
    IntCoord difference(*this);
    return difference -= other;
}

IntCoord& IntCoord::operator-=(const IntCoord& other) {
    column -= other.column;
    row -= other.row;
    page -= other.page;
    return *this;
}

IntCoord& IntCoord::fill(const int& value) {
    column = row = page = value;
    return *this;
}

// Exactly one step along a row or a column; diagonal cells and the cell itself do not count.
bool IntCoord::isnearby(const IntCoord& other) const {
    return page == other.page && std::abs(row - other.row) + std::abs(column - other.column) == 1;
}

// Both distances may be 0, so a cell is around itself.
bool IntCoord::isarround(const IntCoord& other) const {
    return page == other.page && std::abs(row - other.row) <= 1 && std::abs(column - other.column) <= 1;
}

bool IntCoord::isorderly(const IntCoord& other) const {
    return row == other.row || column == other.column;
}

std::vector<IntCoord> IntCoord::arround() const {
    static const int OFFSETS[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    std::vector<IntCoord> result;
    result.reserve(8);
    // Cells beyond the edge are listed too: row 0, column 0 yields row -1, column -1 first.
    for (const auto& offset : OFFSETS) result.push_back(IntCoord{row + offset[0], column + offset[1], page});
    return result;
}

IntCoord::operator std::string() const {
    return "(" + std::to_string(column) + "," + std::to_string(row) + "," + std::to_string(page) + ")";
}

bool IntCoord::read(const rapidjson::Value& value) {
    // A missing or mistyped member keeps its old value, and the page is not read.
    rapidjson::Utils::read(value, "row", row);
    rapidjson::Utils::read(value, "col", column);
    return true;
}
