#pragma once

#include "sprites/TileSprite.h"

// The honey puddle under a cell's piece: it shows, breaks and otherwise only loops its stand.
class TileHoneyPuddle : public TileSprite {
protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;
};
