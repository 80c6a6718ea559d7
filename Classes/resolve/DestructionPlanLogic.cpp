#include "resolve/DestructionPlanLogic.h"

bool DestructionPlanLogic::update(GameBoardLogic* /*logic*/) {
    return false;
}
