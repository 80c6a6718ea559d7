#pragma once

#include "sprites/TileSprite.h"

// The gold floor: one of four looks (its first parameter), joined with neighbouring gold floors
// into one seamless area.
class TileGoldFloor : public TileSprite {
public:
    static constexpr int VARIANTS = 4;

    void refreshWithLogic(GameBoardLogic* logic, GameItemData* cell) override;
    bool hasBrotherAt(const IntCoord& c, GameBoardLogic* logic) override;
    int getVariant() const { return property.params.empty() ? 1 : property.params[0]; }

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;
};
