/*
 * Keeps a wall or fence on the four sides of a cell and wears fences down hit by hit. A kind
 * number holds both side and strength, so the two are found by arithmetic and doBreak weakens a
 * fence by lowering the number. Zero is an open side.
 */
#include "board/Fence.h"

TileSide Fence::sideOfKind(const TileConst& kind) {
    if (kind >= Tile::Wall && kind < Tile::Wall + TileSideCount) return kind - Tile::Wall;
    for (TileSide s = 0; s < TileSideCount; ++s) {
        if (kind >= fenceOf(s, 1) && kind <= fenceOf(s, FENCE_STRENGTHS)) return s;
    }
    return TileSideAny;
}

int Fence::strengthOfKind(const TileConst& kind) {
    TileSide s = sideOfKind(kind);
    if (s == TileSideAny || kind == wallOf(s)) return 0;
    // Strength 3 on side 2 is FenceTop + 22; less that side's first kind, FenceTop + 20, plus 1,
    // it gives 3 again.
    return kind - fenceOf(s, 1) + 1;
}

bool Fence::isBreakable(const TileSide& s) const {
    if (s == TileSideAny) return breakable[0] || breakable[1] || breakable[2] || breakable[3];
    return isRealSide(s) && breakable[s];
}

void Fence::setBreakable(const TileSide& s, const bool& value) {
    if (isRealSide(s)) breakable[s] = value;
}

bool Fence::hasSide(const TileSide& s) const {
    if (s == TileSideAny) return side[0] != 0 || side[1] != 0 || side[2] != 0 || side[3] != 0;
    return isRealSide(s) && side[s] != 0;
}

TileConst Fence::getSide(const TileSide& s) const {
    return isRealSide(s) ? side[s] : 0;
}

void Fence::setSide(const TileSide& s, const TileConst& kind) {
    if (isRealSide(s)) side[s] = kind;
}

bool Fence::isDying(const TileSide& s) const {
    return !hasSide(s);
}

bool Fence::hasSideOpposite(const TileSide& s) const {
    // Top pairs with bottom and left with right: flipping the low bit does both.
    if (!isRealSide(s)) return false;
    return side[s ^ 1] != 0;
}

bool Fence::isSideClosed() const {
    return side[0] != 0 && side[1] != 0 && side[2] != 0 && side[3] != 0;
}

// True when the hit took effect. Strength 3 goes to 2, then 1, and the third hit opens the side
// and clears its flag. A wall has strength 0 and stays, even when flagged breakable.
bool Fence::doBreak(const TileSide& s) {
    if (!isRealSide(s) || !breakable[s]) return false;
    if (side[s] == fenceOf(s, 1)) {
        side[s] = 0;
        breakable[s] = false;
        return true;
    }
    if (strengthOfKind(side[s]) >= 2) {
        side[s] -= 1;
        return true;
    }
    return false;
}

int Fence::getSideOffsetX(const TileSide& s) const {
    if (s == TileSideLeft) return -1;
    return s == TileSideRight ? 1 : 0;
}

int Fence::getSideOffsetY(const TileSide& s) const {
    if (s == TileSideTop) return -1;
    return s == TileSideBottom ? 1 : 0;
}

bool Fence::operator==(const Fence& other) const {
    for (int s = 0; s < TileSideCount; ++s) {
        if (breakable[s] != other.breakable[s] || side[s] != other.side[s]) return false;
    }
    return true;
}
