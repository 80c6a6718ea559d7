#pragma once

#include "turn/BaseStableState.h"

// Sets off the special pieces left on a won board, one every 10 frames after
// a pause of about two seconds. Nothing starts the bonus list while the level
// logic pays the bonus itself.
class BonusAutoBombState : public BaseStableState {
public:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Frames since entry.
    int elapsedFrames = 0;
};
