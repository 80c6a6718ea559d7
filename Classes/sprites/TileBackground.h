#pragma once

#include "sprites/TileSprite.h"

// The tile under every used cell, in two alternating shades (level 0 or 1), with the board's
// outline drawn as strokes where the neighbours are not board.
class TileBackground : public TileSprite {
public:
    void refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) override;
    bool hasBrotherAt(const IntCoord& c, GameBoardLogic* logic) override;

protected:
    void initialize() override;
    bool initSprite() override;
};
