#pragma once

#include "sprites/TileSprite.h"

// The sprite of a road piece of explore mode (230 to 241): the way the hero may enter its cell.
class TileExploreRoad : public TileSprite {
public:
    // The skin of the cell: "black" on odd squares, "white" on even ones.
    static const char* skinOfCell(const IntCoord& c);
    void refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) override;

protected:
    void initialize() override { spineNames.emplace(Animation::State::stand, "path_belt"); }
    void standAnimation() override;
};
