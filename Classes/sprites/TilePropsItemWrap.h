#pragma once

#include "sprites/TilePropsItem.h"

// The wrap booster's use: drawn unscaled over the whole board, its blast comes from the side of the
// screen away from the aimed cell.
class TilePropsItemWrap : public TilePropsItem {
public:
    void refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) override;
    // 1 when the cell lies left of the screen's centre, 2 right of it, either when on it.
    static int sideOf(float cellX, float centreX);

protected:
    void initialize() override;
    bool initSpine() override;
};
