#pragma once

#include <string>

#include "board/IntCoord.h"
#include "turn/BaseStableState.h"

// Turns one plain animal into a line piece for every remaining move, one
// every 9 frames, each worth 1500 points when its flight from the move
// counter lands. Nothing starts the bonus list while the level logic pays the
// bonus itself.
class BonusStepToLineState : public BaseStableState {
public:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Line pieces whose flight has not landed yet.
    int pendingFlights = 0;
    bool active = false;
    // "flyend" once no further step can be made.
    std::string endMark;

private:
    void step();
    void flyTo(const IntCoord& c);
    void landed(const IntCoord& c);
};
