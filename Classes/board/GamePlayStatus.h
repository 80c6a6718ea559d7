#pragma once

#include <cstdint>

// Where a level stands. Any other value may be stored too; it only stops
// the waiting operation.
enum GamePlayStatus : int32_t {
    GamePlayStatusNone = 0,
    GamePlayStatusPlaying = 1,
    GamePlayStatusEndReached = 2,
    GamePlayStatusGoalsMet = 3,
    GamePlayStatusPassed = 4,
    GamePlayStatusPassReported = 5,
    GamePlayStatusFailed = 6,
};
