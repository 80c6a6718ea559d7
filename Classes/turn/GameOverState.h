#pragma once

#include "turn/BaseStableState.h"

// Closes the settled-board rules of a won level half a second after the last
// bonus piece and passes the level. Nothing starts the bonus list while the
// level logic pays the bonus itself.
class GameOverState : public BaseStableState {
public:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
};
