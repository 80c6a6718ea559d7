#pragma once

#include "sprites/TileSprite.h"

// Ice of grades 1-5 (kinds 90-94). Its grade lives in its kind: each break lowers the kind by
// one, down to 89 (grade 0, nothing left).
class TileIce : public TileSprite {
public:
    int getLevel() const override;

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    void breakWithoutSkeleton();
};
