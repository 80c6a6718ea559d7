#pragma once

#include "sprites/TilePropsItem.h"

// The forced swap's use: the show plays the animation of the swap's direction and runs the
// callbacks when the pieces start to move ("movestart").
class TilePropsItemSwap : public TilePropsItem {
public:
    // 1 right, 2 left, 3 down, 4 up (from coord to coord2), 5 anything else.
    static int directionOf(const IntCoord& from, const IntCoord& to);

protected:
    void initialize() override;
    void playAnimation() override;
};
