#pragma once

#include <string>
#include <vector>

#include "board/TileConst.h"
#include "tests/board/CellTexts.h"

// Builds level elements as JSON text. Members given first win over the
// defaults that follow them (the first member of a name counts), so a test
// names only what it changes.
namespace leveljson {

// A JSON array of rows of cell texts; every cell holds `kinds`.
inline std::string tileMap(size_t rows, size_t columns, const std::vector<int>& kinds = {1}) {
    const std::string cell = "\"" + celltext::of(kinds) + "\"";
    std::string text = "[";
    for (size_t r = 0; r < rows; ++r) {
        text += r == 0 ? "[" : ",[";
        for (size_t c = 0; c < columns; ++c) text += (c == 0 ? "" : ",") + cell;
        text += "]";
    }
    return text + "]";
}

// A JSON array of rows of cell texts from a grid of kind sets.
inline std::string tileMap(const std::vector<std::vector<std::vector<int>>>& grid) {
    std::string text = "[";
    for (size_t r = 0; r < grid.size(); ++r) {
        text += r == 0 ? "[" : ",[";
        for (size_t c = 0; c < grid[r].size(); ++c) {
            text += (c == 0 ? "\"" : ",\"") + celltext::of(grid[r][c]) + "\"";
        }
        text += "]";
    }
    return text + "]";
}

// A 9 by 9 grid of plain animal cells with some cells changed.
struct Cell {
    int row;
    int column;
    std::vector<int> kinds;
};
inline std::string tileMapWith(const std::vector<Cell>& cells, size_t rows = 9) {
    std::vector<std::vector<std::vector<int>>> grid(rows,
                                                    std::vector<std::vector<int>>(9, std::vector<int>{1}));
    for (const Cell& cell : cells)
        grid[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)] = cell.kinds;
    return tileMap(grid);
}

// Animal producers over the top row, so cleared cells are filled again.
inline std::vector<Cell> producerRow() {
    std::vector<Cell> top;
    for (int column = 0; column < 9; ++column) top.push_back({0, column, {1, Tile::AnimalProducer}});
    return top;
}

// Plain animals under the producer row.
inline std::string refillingTileMap() {
    return tileMapWith(producerRow());
}

inline std::string defaults() {
    return "\"gameModeName\":\"Order\",\"moveLimit\":20,\"numberOfColours\":5,"
           "\"orderList\":[{\"k\":\"1_3\",\"v\":20}],\"scoreTargets\":[1000,2000,3000],\"tileMap\":" +
           tileMap(9, 9);
}

// {"totalLevel": number, "gameData": {members..., defaults...}}
inline std::string level(int number, const std::string& members = "") {
    return "{\"totalLevel\":" + std::to_string(number) + ",\"gameData\":{" + members +
           (members.empty() ? "" : ",") + defaults() + "}}";
}

// Plain animals that refill, with a goal no test reaches: play goes on.
inline std::string refillingLevel() {
    return level(
        8, "\"moveLimit\":30,\"orderList\":[{\"k\":\"1_3\",\"v\":999}],\"tileMap\":" + refillingTileMap());
}

}  // namespace leveljson
