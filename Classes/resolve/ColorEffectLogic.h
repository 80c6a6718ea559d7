#pragma once

#include "board/TileConst.h"

class GameBoardLogic;
class GameBoardActionDataSet;

// The logic steps of the bird's and the butterfly's staged effects, one per
// frame while their record runs; the staged-effect pass dispatches to them.
class ColorEffectLogic {
public:
    static void runingGameItemSpecialBombColorAction(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runingGameItemSpecialBombColorSpreadAction(GameBoardLogic* logic,
                                                           GameBoardActionDataSet* record);
    static void runingGameItemSpecialBombColorSpreadAction_flying(GameBoardLogic* logic,
                                                                  GameBoardActionDataSet* record,
                                                                  TileConst kind);
    static void runingGameItemSpecialBombColorColorAction(GameBoardLogic* logic,
                                                          GameBoardActionDataSet* record);
    static void runingGameItemSpecialBombButterflyAction(GameBoardLogic* logic,
                                                         GameBoardActionDataSet* record);
    static void runingGameItemSpecialBombLineOrWrapButterflyAction(GameBoardLogic* logic,
                                                                   GameBoardActionDataSet* record);
    static void runingGameItemSpecialBombButterflyButterflyAction(GameBoardLogic* logic,
                                                                  GameBoardActionDataSet* record);
    // The bird's own cell (type 28); runs in every pass after the countdown handling.
    static void runGameItemSpecialCoverAction(GameBoardLogic* logic, GameBoardActionDataSet* record);
};
