#pragma once

#include "sprites/TileSprite.h"

// The sprite of a rafflesia of grades 1 to 5: one sprite over a block of 2 x 2 cells, placed at
// the cell of its top-left corner.
class TileRafflesia : public TileSprite {
public:
    int getLevel() const override { return property.kind - 210; }

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    void playBroken();
};
