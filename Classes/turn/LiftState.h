#pragma once

#include <vector>

#include "board/IntCoord.h"
#include "turn/BaseStableState.h"

class GameItemData;

// Moves the lifts and their items along their routes.
class LiftState : public BaseStableState {
public:
    // Lifts walk the routes of this type.
    static constexpr int ROUTE_TYPE = 4;

    struct LiftMove {
        GameItemData* cell = nullptr;  // not owned
        std::vector<IntCoord> path;    // the cells passed, the destination last
    };

    void onEnter() override;
    void onComplete() override;
    void onExit() override;
    // Queues one record per moving lift and answers how many.
    int play();

    std::vector<LiftMove> liftMoves;

private:
    // The direction the lift takes from the route entry found, stored on its layer.
    static int takeDirection(GameItemData* cell, int key);
    // The path of the given length; shorter when the route runs out early.
    std::vector<IntCoord> walk(GameItemData* cell, int key, int direction) const;
    void launch(const LiftMove& move);
};
