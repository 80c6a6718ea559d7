#pragma once

#include "sprites/TileSprite.h"

// The hint of where a booster could be used (kinds 10031 to 10036, item n = kind - 10030): the
// skeleton "item_use_tips", and while it is shown a tip particle over the cell (over the whole
// 2 x 2 block of a big flower). The particle is let go when it finishes or with the sprite.
class TilePropsTip : public TileSprite {
public:
    ~TilePropsTip() override;
    int getItemNumber() const { return static_cast<int>(property.kind) - 10030; }

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    void addTipParticle(const Animation& front);
    void releaseTipParticle();
};
