#pragma once

class GameBoardLogic;

// The automatic move of the auto-play test mode. Until the hint search
// lands there is no move to choose, so it makes none.
class AutoAttackLogic {
public:
    static void attack(GameBoardLogic* logic);
};
