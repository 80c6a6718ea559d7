#pragma once

#include "sprites/TileSprite.h"

// The sprite of the start (224) or the goal (225) flag of an explore road.
class TileExploreFlag : public TileSprite {
protected:
    void initialize() override { spineNames.emplace(Animation::State::stand, "path_sf"); }
    void standAnimation() override;
};
