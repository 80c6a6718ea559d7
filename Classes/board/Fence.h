#pragma once

#include "board/TileConst.h"
#include "board/TileSide.h"

// Walls and breakable fences on the four sides of a cell. A plain value,
// copied with its cell.
class Fence {
public:
    static constexpr int FENCE_STRENGTHS = 3;

    // The side kinds count from the top side's kind: a wall per side, a fence every 10 by side.
    static TileConst wallOf(const TileSide& s) { return Tile::Wall + s; }
    static TileConst fenceOf(const TileSide& s, int strength) {
        return Tile::FenceTop + 10 * s + strength - 1;
    }
    // The side a wall or fence kind belongs to, or TileSideAny for other kinds.
    static TileSide sideOfKind(const TileConst& kind);
    // Strength 1 to 3 of a fence kind, 0 for a wall or any other kind.
    static int strengthOfKind(const TileConst& kind);

    bool isBreakable(const TileSide& s) const;
    void setBreakable(const TileSide& s, const bool& value);
    bool hasSide(const TileSide& s) const;
    TileConst getSide(const TileSide& s) const;
    void setSide(const TileSide& s, const TileConst& kind);
    bool isDying(const TileSide& s) const;
    bool hasSideOpposite(const TileSide& s) const;
    bool isSideClosed() const;
    bool doBreak(const TileSide& s);
    int getSideOffsetX(const TileSide& s) const;
    int getSideOffsetY(const TileSide& s) const;

    bool operator==(const Fence& other) const;
    bool operator!=(const Fence& other) const { return !(*this == other); }

    bool breakable[TileSideCount] = {false, false, false, false};
    TileConst side[TileSideCount] = {0, 0, 0, 0};

private:
    static bool isRealSide(const TileSide& s) { return s >= 0 && s < TileSideCount; }
};
