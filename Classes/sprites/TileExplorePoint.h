#pragma once

#include "sprites/TileSprite.h"

// The sprite of the start (222) or the goal (223) of an explore road.
class TileExplorePoint : public TileSprite {
protected:
    void initialize() override { spineNames.emplace(Animation::State::stand, "path_sf"); }
    void standAnimation() override;
};
