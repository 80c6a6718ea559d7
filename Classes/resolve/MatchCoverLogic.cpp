#include "resolve/MatchCoverLogic.h"

#include <string>

#include "engine/Log.h"

void MatchCoverLogic::doEffect(GameBoardLogic*, const IntCoord& c) {
    eng::logDebug("MatchCoverLogic::doEffect %s: not built yet", std::string(c).c_str());
}

void MatchCoverLogic::signEffectByMatchHelpMap(GameBoardLogic*) {
    eng::logDebug("MatchCoverLogic::signEffectByMatchHelpMap: not built yet");
}

void MatchCoverLogic::doEffectByMatchHelpMap(GameBoardLogic*) {
    eng::logDebug("MatchCoverLogic::doEffectByMatchHelpMap: not built yet");
}
