#pragma once

#include "sprites/TileSprite.h"

// A dye floor of one colour (kinds 111-116): it takes the cell's piece into its animation while
// the piece is recoloured, telling its caller (value 1) when the new colour is due.
class TileDyeFloor : public TileSprite {
protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    bool dyeWithSkeleton(const Animation& front);
};
