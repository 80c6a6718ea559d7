#include "sprites/EdgePlacement.h"

EdgePlacement EdgePlacement::forSide(int side, float size) {
    const float half = size / 2.0f;
    switch (side) {
    case 1:
        return {eng::Vec2(half, size), 0.0f};
    case 2:
        return {eng::Vec2(half, 0.0f), 180.0f};
    case 3:
        return {eng::Vec2(0.0f, half), 270.0f};
    case 4:
        // The cell is square: its height serves as the right edge's x.
        return {eng::Vec2(size, half), 90.0f};
    default:
        return {eng::Vec2(half, half), 0.0f};
    }
}
