#pragma once

#include "turn/BaseStableState.h"

// Closes every settled turn: hands play back while the board has a move,
// shuffles a dead board, or ends a level that cannot be shuffled.
class NeedRefreshState : public BaseStableState {
public:
    void onEnter() override;
    void onExit() override;
    void tryRefresh();
    void refreshComplete();
};
