#pragma once

#include <functional>
#include <map>

#include "board/IntCoord.h"

class GameBoardActionDataSet;
class GameBoardLogic;
class GameItemData;

// What a special effect does to the covers, floors and blockers of a cell it
// reaches, besides destroying the cell's item.
class SpecialCoverLogic {
public:
    using RafflesiaRecord = std::map<IntCoord, bool>;
    using Callback = std::function<void()>;

    // Reach bits: the cells above and below, the cells left and right.
    static constexpr int REACH_VERTICAL = 1;
    static constexpr int REACH_HORIZONTAL = 2;
    static constexpr int REACH_CROSS = REACH_VERTICAL | REACH_HORIZONTAL;

    static void specialCoverLightUpAtPos(GameBoardLogic* logic, const IntCoord& c, float factor, bool force);
    // True when the cell had something the effect hit. The callback runs
    // exactly once either way: with the hit's record, or at once.
    static bool specialCoverAtPos(GameBoardLogic* logic, const IntCoord& c, int reach, float factor,
                                  bool quiet, bool goldFloor, const Callback& callback);
    static void specialCoverFenceAtPos(GameBoardLogic* logic, const IntCoord& c, float factor);
    static void specialCoverAroundFenceAtPos(GameBoardLogic* logic, const IntCoord& c, float factor);
    // The callback runs exactly once: when the hit's record ends, or at once
    // when the hit makes no record that will run it.
    static void effectBlockerAt(GameBoardLogic* logic, const IntCoord& c, float factor, bool quiet,
                                bool goldFloor, const Callback& callback);
    // True when a rafflesia on the cell took the hit; the callback then rides
    // on its record. On false the callback was not used.
    static bool doEffectRafflesia(GameBoardLogic* logic, const IntCoord& c, RafflesiaRecord& record,
                                  const Callback& callback);

    static bool _canEffectAround(GameBoardLogic* logic, const IntCoord& c);
    static bool _canBeEffectBySpecialAt(GameBoardLogic* logic, const IntCoord& c);
    static bool _canBeEffectBySpecialCoverAnimalAround(GameBoardLogic* logic, const IntCoord& c);
    static void _tryEffectSpecialAround(GameBoardLogic* logic, const IntCoord& c, bool quiet);

    // Adds gold floor when the cell can take it; the record carries the callback.
    static GameBoardActionDataSet* productGoldFloor(GameBoardLogic* logic, GameItemData* cell,
                                                    const Callback& callback);

private:
    static void hitAround(GameBoardLogic* logic, const IntCoord& c, int reach, bool quiet);
};
