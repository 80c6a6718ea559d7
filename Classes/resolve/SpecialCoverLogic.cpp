#include "resolve/SpecialCoverLogic.h"

#include <string>

#include "engine/Log.h"

void SpecialCoverLogic::specialCoverLightUpAtPos(GameBoardLogic*, const IntCoord& c, float, bool) {
    eng::logDebug("SpecialCoverLogic::specialCoverLightUpAtPos %s: not built yet", std::string(c).c_str());
}

bool SpecialCoverLogic::specialCoverAtPos(GameBoardLogic*, const IntCoord& c, int, float, bool, bool,
                                          const std::function<void()>&) {
    eng::logDebug("SpecialCoverLogic::specialCoverAtPos %s: not built yet", std::string(c).c_str());
    return false;
}

bool SpecialCoverLogic::doEffectRafflesia(GameBoardLogic*, const IntCoord& c, RafflesiaRecord&,
                                          const std::function<void()>&) {
    eng::logDebug("SpecialCoverLogic::doEffectRafflesia %s: not built yet", std::string(c).c_str());
    return false;
}
