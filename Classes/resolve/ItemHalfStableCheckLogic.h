#pragma once

class GameBoardLogic;

// Items that just came to rest: their landing bounce and sound in the frame
// they land, their match check in the next.
class ItemHalfStableCheckLogic {
public:
    // Queues every landed cell for matching; true when one lies on the visible page.
    static bool checkAllMap(GameBoardLogic* logic);
    static void checkElasticAnimation(GameBoardLogic* logic);
    // A match check of the whole visible page without a move.
    static bool checkAllMapWithNoMove(GameBoardLogic* logic);
};
