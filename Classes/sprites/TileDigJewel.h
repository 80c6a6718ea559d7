#pragma once

#include "sprites/TileSprite.h"

// A gem buried under levels 1 to 3 of earth (kinds 45 to 47).
class TileDigJewel : public TileSprite {
public:
    int getLevel() const override;

protected:
    void initialize() override { spineNames.emplace(Animation::State::stand, "mineral"); }
    void playAnimation() override;
    void standAnimation() override { loopAnimation("stand"); }
};
