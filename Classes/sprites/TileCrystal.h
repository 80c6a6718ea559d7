#pragma once

#include "sprites/TileSprite.h"

// The sprite of the colour-changing crystal. Its skeleton has a skin per colour, or, when it
// refuses them, animations of each colour's own.
class TileCrystal : public TileSprite {
protected:
    void initialize() override { spineNames.emplace(Animation::State::stand, "discolor"); }
    void updateSkin() override;
    void playAnimation() override;
    void standAnimation() override;
    void shineAnimation(int n) override;

private:
    bool playColor(const Animation& request);
};
