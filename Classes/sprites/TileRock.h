#pragma once

#include "sprites/TileSprite.h"

// The sprite of a rock of grades 1 to 4: always its plain image, one grade lower at each hit,
// hidden when the last grade breaks.
class TileRock : public TileSprite {
public:
    int getLevel() const override { return property.kind - 249; }

protected:
    void initialize() override { spineNames.clear(); }
    void playAnimation() override;
};
