#pragma once

#include "turn/BaseStableState.h"

// Closes the settled-board rules of a won level. The bonus list is never started while nothing sets the bonus
// phase.
class GameOverState : public BaseStableState {
public:
    void onEnter() override;
    void onExit() override;
};
