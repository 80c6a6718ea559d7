#pragma once

#include "board/IntCoord.h"

class GameBoardLogic;

// What a match does besides removing its pieces: group scores, covers and
// floors under matched cells, fences and neighbouring blockers. Stand-in:
// the calls are logged and change nothing yet.
class MatchCoverLogic {
public:
    // On a merge cell before its special piece forms.
    static void doEffect(GameBoardLogic* logic, const IntCoord& c);
    static void signEffectByMatchHelpMap(GameBoardLogic* logic);
    static void doEffectByMatchHelpMap(GameBoardLogic* logic);
};
