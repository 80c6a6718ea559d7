#pragma once

class GameBoardLogic;

// Settling checks of landed items. Until move resolution lands no item ever
// lands, so there is nothing to settle.
class ItemHalfStableCheckLogic {
public:
    static bool checkAllMap(GameBoardLogic* logic);
    static void checkElasticAnimation(GameBoardLogic* logic);
};
