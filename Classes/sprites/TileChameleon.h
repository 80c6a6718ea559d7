#pragma once

#include "sprites/TileSprite.h"

// The chameleon piece, a plain image of its colour that only plays being broken.
class TileChameleon : public TileSprite {
protected:
    void playAnimation() override;
};
