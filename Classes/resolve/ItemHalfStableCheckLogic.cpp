#include "resolve/ItemHalfStableCheckLogic.h"

bool ItemHalfStableCheckLogic::checkAllMap(GameBoardLogic* /*logic*/) {
    return false;
}

void ItemHalfStableCheckLogic::checkElasticAnimation(GameBoardLogic* /*logic*/) {}
