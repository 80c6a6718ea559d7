#pragma once

#include "sprites/TileSprite.h"

// The sprite of the explore hero. Until its walk is drawn it stands as the base sprite does:
// its plain image, and requests that complete after a short wait.
class TileExploreHero : public TileSprite {
public:
    // On the goal: further steps are only reported.
    bool isFinished() const { return finished; }

protected:
    bool finished = false;
};
