#pragma once

#include "sprites/TileSprite.h"

// A fence on one edge of a cell (top 170-172, bottom 180-182, left 190-192, right 200-202),
// three grades held in its kind; one below a side's first kind is grade 0, nothing left.
class TileFence : public TileSprite {
public:
    int getLevel() const override;
    // 1 top, 2 bottom, 3 left, 4 right; 0 for a kind on no edge.
    static int sideOf(TileConst kind);

protected:
    void initialize() override;
    bool initSprite() override;
    void layout() override;
    void updateSkin() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    void breakWithoutSkeleton();
};
