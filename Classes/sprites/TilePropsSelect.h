#pragma once

#include "sprites/TileSprite.h"

// The marker of a booster's aimed cell: the skeleton "xuanqu_mubiao" looping its mark.
class TilePropsSelect : public TileSprite {
protected:
    void initialize() override;
    void standAnimation() override;
};
