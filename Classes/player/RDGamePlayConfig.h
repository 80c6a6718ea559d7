#pragma once

#include "player/RDDelegate.h"

namespace zub {

// Play settings of the falling logic (table 5, row 0), in pixels per frame of 70-pixel cells.
class RDGamePlayConfig : public RDDelegate {
public:
    bool init() override;

    // False when table 5 has no row: the speeds are then all 0 and must not be used.
    bool hasRow = false;
    float fallStartSpeed = 0.0f;
    float fallAcceleration = 0.0f;
    float fallTopSpeed = 0.0f;
    float passSpeed = 0.0f;
    int spare = 0;
};

}  // namespace zub
