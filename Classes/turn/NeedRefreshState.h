#pragma once

#include <functional>
#include <memory>

#include "turn/BaseStableState.h"

// Closes every settled turn: hands play back while the board has a move,
// shuffles a dead board, or ends a level that cannot be shuffled.
class NeedRefreshState : public BaseStableState {
public:
    // The form waits this long after the shuffle effect before the pieces fly.
    static constexpr float FLIGHT_DELAY = 1.0f;

    void onEnter() override;
    void onExit() override;
    void tryRefresh();
    void refreshComplete();

private:
    // Every flight of one shuffle carries this; only the first to end hands play back.
    std::function<void()> onceRefreshComplete();
    void playShuffle();
    void endUnshufflable();

    // Delayed engine calls that outlive the state find it expired.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
