#pragma once

// A side of a cell, together with the neighbour across it. Values 4 to 6 only
// appear in the level logic's side-effect counters.
using TileSide = int;

constexpr TileSide TileSideAny = -1;
constexpr TileSide TileSideTop = 0;
constexpr TileSide TileSideBottom = 1;
constexpr TileSide TileSideLeft = 2;
constexpr TileSide TileSideRight = 3;
constexpr TileSide TileSideTopBottom = 4;
constexpr TileSide TileSideLeftRight = 5;
constexpr TileSide TileSideAll = 6;

// Number of real sides a cell has (0 to 3).
constexpr int TileSideCount = 4;
