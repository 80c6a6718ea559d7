#pragma once

#include "sprites/TileSprite.h"

// The sprite of a furball, which jumps to another cell.
class TileFurball : public TileSprite {
public:
    // The jump's direction from a to b: 3 right, 4 left, 2 down, 1 up.
    static int directionOf(const IntCoord& a, const IntCoord& b);

protected:
    void initialize() override { spineNames.emplace(Animation::State::stand, "impede_01"); }
    void playAnimation() override;
    void standAnimation() override;

private:
    bool playJump(const Animation& request);
};
