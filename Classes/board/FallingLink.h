#pragma once

class GameItemData;

// What the falling passes read of a cell's surroundings, found once whenever
// the falling help map is made: the cells above, to the upper left and right
// and below, the entrance a portal exit takes from, and the falling column
// the cell belongs to (its place in the logic's list of columns, -1 for none).
struct FallingLink {
    GameItemData* above = nullptr;
    GameItemData* upLeft = nullptr;
    GameItemData* upRight = nullptr;
    GameItemData* below = nullptr;
    GameItemData* portalEnter = nullptr;
    int column = -1;
};
