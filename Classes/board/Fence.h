#pragma once

#include "board/TileConst.h"
#include "board/TileSide.h"

// Walls and breakable fences on the four sides of a cell. A plain value,
// copied with its cell.
class Fence {
public:
    // Kind numbers of the side kinds, per side 0 to 3.
    static constexpr TileConst WALL_BASE = 25;          // 25 + side
    static constexpr TileConst FENCE_FIRST_BASE = 170;  // 170 + 10 * side
    static constexpr int FENCE_STRENGTHS = 3;

    static TileConst wallOf(const TileSide& s) { return WALL_BASE + s; }
    static TileConst fenceOf(const TileSide& s, int strength) {
        return FENCE_FIRST_BASE + 10 * s + strength - 1;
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
