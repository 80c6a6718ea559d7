#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "board/Serialize.h"

// A cell of the board: column, row and page. Lists build it row first
// ({row, column, page}); storage and indexing are column first.
class IntCoord : public rapidjson::Utils::Serialize {
public:
    int column = 0;
    int row = 0;
    int page = 0;

    static const IntCoord ZERO;
    static const IntCoord NPOS;

    IntCoord() = default;
    // Row, column, page; fewer values leave the rest at 0, more are ignored.
    IntCoord(std::initializer_list<int> values) {
        const int* value = values.begin();
        const size_t count = values.size();
        if (count > 0) row = value[0];
        if (count > 1) column = value[1];
        if (count > 2) page = value[2];
    }

    int& operator[](unsigned long index);
    const int& operator[](unsigned long index) const;

    IntCoord operator+(const IntCoord& other) const;
    IntCoord& operator+=(const IntCoord& other);
    IntCoord operator-(const IntCoord& other) const;
    IntCoord& operator-=(const IntCoord& other);
    bool operator==(const IntCoord& other) const {
        return column == other.column && row == other.row && page == other.page;
    }
    bool operator!=(const IntCoord& other) const { return !(*this == other); }
    // By page, then row, then column.
    bool operator<(const IntCoord& other) const {
        if (page != other.page) return page < other.page;
        if (row != other.row) return row < other.row;
        return column < other.column;
    }

    IntCoord& fill(const int& value);
    bool isnpos() const { return column == -1 && row == -1 && page == -1; }
    bool isnearby(const IntCoord& other) const;
    bool isarround(const IntCoord& other) const;
    bool isorderly(const IntCoord& other) const;
    // The eight neighbours: the row above left to right, left, right, the row below.
    std::vector<IntCoord> arround() const;

    // "(column,row,page)"
    explicit operator std::string() const;

    bool read(const rapidjson::Value& value) override;
};

// Defined here so that tables of other files built at load time can use them.
inline const IntCoord IntCoord::ZERO{0, 0, 0};
inline const IntCoord IntCoord::NPOS{-1, -1, -1};
