#pragma once

#include "sprites/TileSprite.h"

// A tarot card lying under several cells (kinds 60 to 64 are its five shapes): a plain image at
// its own size, anchored on the centre of its top-left cell.
class TileTarot : public TileSprite {
public:
    static const char* const SOUND;

    // Rows and columns of the card of that kind; 1 x 1 for other kinds.
    static std::pair<int, int> shapeOf(TileConst kind);

protected:
    void initialize() override;
    void playAnimation() override;
};
