#pragma once

#include "engine/base/Vec2.h"

// Where an edge blocker sits in its cell's 70 x 70 content and how it is turned (degrees,
// clockwise), by side: 0 none, 1 top, 2 bottom, 3 left, 4 right.
struct EdgePlacement {
    eng::Vec2 position;
    float rotation = 0.0f;

    static EdgePlacement forSide(int side, float cellSize);
};
