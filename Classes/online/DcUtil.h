#pragma once

#include "board/GamePropsType.h"
#include "online/LevelInfo.h"

// The level statistics: one record for the running level.
class DcUtil {
public:
    static LevelInfo levelInfo;

    // Counts one use of the booster; ids without a counter count nothing.
    static void usePropInLevel(GamePropsType type);

    // The counter a booster is counted on, or null.
    static int* counterOf(GamePropsType type);
};
