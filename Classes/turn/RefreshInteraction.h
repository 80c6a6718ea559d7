#pragma once

#include "turn/BaseInteraction.h"

// The refresh booster's interaction. The booster bar applies it at once; an
// aim opened for it (the skin's skill) is completed by a touch on any
// visible cell and cancelled by a touch off the board.
class RefreshInteraction : public BaseInteraction {
public:
    bool onTouchBegan(const eng::Vec2& world) override { return tapToUse(world); }
};
