#pragma once

#include "sprites/TileSprite.h"

// The crown, standing in its box until a chest around it breaks. It draws no state of its own.
class TileCrown : public TileSprite {
protected:
    void initialize() override { spineNames.emplace(Animation::State::stand, "collection_box"); }
    void standAnimation() override { loopAnimation("stand"); }
};
