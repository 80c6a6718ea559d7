#pragma once

#include <vector>

#include "board/AnimalTypeConfig.h"
#include "board/IntCoord.h"
#include "board/TileConst.h"

// One item or layer of a cell: its current grade, colour, kind-specific
// counter, numbers and coordinates.
struct GameItemProperty {
    TileConst tile = 0;  // current grade as a kind number
    AnimalTypeConfig color = 0;
    int counter = -1;
    std::vector<int> values;
    std::vector<IntCoord> coords;

    GameItemProperty() = default;
    explicit GameItemProperty(TileConst gradeTile) : tile(gradeTile) {}

    bool operator==(const GameItemProperty& other) const {
        return tile == other.tile && color == other.color && counter == other.counter &&
               values == other.values && coords == other.coords;
    }
    bool operator!=(const GameItemProperty& other) const { return !(*this == other); }
};
