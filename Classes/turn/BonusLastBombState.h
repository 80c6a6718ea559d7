#pragma once

#include "turn/BaseStableState.h"

// Sets off the line pieces made from the remaining moves, one every 31
// frames. Nothing starts the bonus list while the level logic pays the bonus
// itself.
class BonusLastBombState : public BaseStableState {
public:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
};
