#pragma once

#include "sprites/TileSprite.h"

// The sprite of a gun, always its plain image by heading (kind) and charge (level): kinds 320
// to 323 the four headings of a four-way gun, 324 and 325 the two of a two-way one. The first
// param is its turning direction (+1 or -1).
class TileGun : public TileSprite {
public:
    static constexpr int FULL_CHARGE = 3;

    // The heading after one turn that way; the same kind for another direction.
    static TileConst turned(TileConst kind, int direction);

protected:
    void playAnimation() override;
};
