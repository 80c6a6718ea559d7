#include "resolve/FallingItemExecutorLogic.h"

bool FallingItemExecutorLogic::update(GameBoardLogic* /*logic*/) {
    return false;
}
