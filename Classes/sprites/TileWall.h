#pragma once

#include "sprites/TileSprite.h"

// A wall on one edge of a cell (top 25, bottom 26, left 27, right 28); it is never broken.
class TileWall : public TileSprite {
protected:
    void initialize() override;
    void layout() override;
    void standAnimation() override;
};
