#pragma once

#include "sprites/TileSprite.h"

// The sprite of the venom bottle, which infects a neighbouring cell as venom does.
class TilePoisonBottle : public TileSprite {
protected:
    void initialize() override { spineNames.emplace(Animation::State::stand, "infection"); }
    bool initSpine() override;
    void playAnimation() override;
};
