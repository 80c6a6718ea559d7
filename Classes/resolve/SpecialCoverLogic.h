#pragma once

#include <functional>
#include <map>

#include "board/IntCoord.h"

class GameBoardLogic;

// What a special effect does to the covers, floors and blockers of a cell it
// reaches. Stand-in: the calls are logged and change nothing yet.
class SpecialCoverLogic {
public:
    using RafflesiaRecord = std::map<IntCoord, bool>;

    static void specialCoverLightUpAtPos(GameBoardLogic* logic, const IntCoord& c, float factor, bool force);
    // True when the cell had something the effect hit.
    static bool specialCoverAtPos(GameBoardLogic* logic, const IntCoord& c, int reach, float factor,
                                  bool quiet, bool goldFloor, const std::function<void()>& callback);
    // True when a rafflesia on the cell took the hit.
    static bool doEffectRafflesia(GameBoardLogic* logic, const IntCoord& c, RafflesiaRecord& record,
                                  const std::function<void()>& callback);
};
