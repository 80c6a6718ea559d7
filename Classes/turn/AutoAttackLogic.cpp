#include "turn/AutoAttackLogic.h"

#include "engine/Log.h"

void AutoAttackLogic::attack(GameBoardLogic* /*logic*/) {
    eng::logWarn("auto-play has no move search yet");
}
