#include "resolve/FallingItemLogic.h"

void FallingItemLogic::preUpdateHelpMap(GameBoardLogic* /*logic*/) {}

void FallingItemLogic::updateHelpMapByDeleteBlock(GameBoardLogic* /*logic*/) {}

bool FallingItemLogic::FallingGameItemCheck(GameBoardLogic* /*logic*/) {
    return false;
}
