#pragma once

#include "turn/BaseStableState.h"

// A rule asked every time the board settles: when isMatched finds cells, the
// state plays one record per cell and marks the board for a new pass once the
// last record is done.
class OnMatchState : public BaseStableState {
public:
    void onEnter() override;
    void onComplete() override;
    // Queues the records of what isMatched collected and answers how many.
    virtual int play() = 0;
};
