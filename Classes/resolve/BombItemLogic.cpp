#include "resolve/BombItemLogic.h"

#include <string>

#include "engine/Log.h"

int BombItemLogic::bombItemToChange(GameBoardLogic*, const IntCoord& c, TileConst kind, int, float, bool,
                                    int) {
    eng::logDebug("BombItemLogic::bombItemToChange %s kind %d: not built yet", std::string(c).c_str(), kind);
    return 0;
}

int BombItemLogic::tryCoverByBomb(GameBoardLogic*, const IntCoord& c, bool, float, bool, bool) {
    eng::logDebug("BombItemLogic::tryCoverByBomb %s: not built yet", std::string(c).c_str());
    return 0;
}

void BombItemLogic::BombByMatch(GameBoardLogic*) {
    eng::logDebug("BombItemLogic::BombByMatch: not built yet");
}

void BombItemLogic::BombItem(GameBoardLogic*, const IntCoord& c, int, float) {
    eng::logDebug("BombItemLogic::BombItem %s: not built yet", std::string(c).c_str());
}
