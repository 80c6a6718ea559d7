#include "resolve/MatchItemLogic.h"

#include "board/GameBoardLogic.h"

bool MatchItemLogic::checkPossibleMatch(GameBoardLogic* logic) {
    if (logic) logic->matchCheckQueue.clear();
    return false;
}
