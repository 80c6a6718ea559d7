#pragma once

#include "sprites/TileSprite.h"

// A movable block of levels 1 to 3: kinds 13 to 15 for the first block, 41 to 43 for the second.
// Its level lives in its kind; each break takes one level off, down to 0.
class TileCoin : public TileSprite {
public:
    int getLevel() const override;
    // Changes the level without a look (kinds outside both blocks stay as they are).
    void setLevel(int level) override;

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    // The kind just below level 1 of the sprite's block; 0 outside both blocks.
    TileConst levelBase() const;
};
