#pragma once

#include "board/GameItemStatusType.h"

// The fixed transition table of a cell's resolution status.
class GameItemStatus {
public:
    // Whether a cell in status `current` takes the status `requested`.
    static bool accepts(GameItemStatusType current, GameItemStatusType requested);
    // The status after asking for `requested`: the request when accepted, else `current`.
    static GameItemStatusType next(GameItemStatusType current, GameItemStatusType requested);
};
