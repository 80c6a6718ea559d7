#pragma once

#include "board/TileConst.h"

class GameBoardLogic;
class Level;

// The producers' state of a level: pools, fixed lists, keep rules, drop
// rules and the ingredient counters. Making the items themselves comes with
// the falling rules.
class ProductItemLogic {
public:
    static void init(GameBoardLogic* logic, Level* level);
    // One move passed.
    static void addStep(GameBoardLogic* logic);
    // An item of the kind should come at the next chance (ingredients only).
    static void shoundCome(GameBoardLogic* logic, TileConst kind);
    static void resetStep(GameBoardLogic* logic, TileConst kind);

private:
    static void initCannonRules(GameBoardLogic* logic, Level* level);
    static void initDropRules(GameBoardLogic* logic, Level* level);
};
