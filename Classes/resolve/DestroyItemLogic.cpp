#include "resolve/DestroyItemLogic.h"

bool DestroyItemLogic::update(GameBoardLogic* /*logic*/) {
    return false;
}
