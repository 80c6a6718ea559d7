#pragma once

#include "sprites/TileSprite.h"

// A snow block of grades 1-5 (kinds 18-22). A break calls its request back at the skeleton's
// "drop" event, before the animation ends, so the cell under it frees up early.
class TileSnow : public TileSprite {
public:
    int getLevel() const override;

protected:
    void initialize() override;
    void playAnimation() override;
    void standAnimation() override;

private:
    void callBackAtDrop();
};
