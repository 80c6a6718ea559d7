#pragma once

#include "sprites/TileSprite.h"

// The chain over a locked piece: it shows and breaks, one grade.
class TileLocker : public TileSprite {
protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;
};
