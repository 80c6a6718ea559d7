#pragma once

#include "sprites/TileSprite.h"

// The sprite of the honey jar, which leaves a honey puddle in its cell when it breaks.
class TileHoneyJar : public TileSprite {
public:
    // A honey puddle in the first cell of the request's record, unless the cell shows one.
    void deposit(const Animation& request);

protected:
    void initialize() override { spineNames.emplace(Animation::State::stand, "sputter"); }
    void playAnimation() override;
    void standAnimation() override;

private:
    void playBroken();
};
