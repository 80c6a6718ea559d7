#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "board/GameItemActionType.h"
#include "board/IntCoord.h"
#include "board/TileConst.h"

class GameBoardActionDataSet;
class GameBoardLogic;
class GameBoardView;

// Plays the special list once per frame: each staged effect runs its logic
// step (hits, conversions, further records, its status word) and its view
// step. The line, column, wrap, wrap-with-wrap and collision steps live in
// DestructionPlanLogic.cpp; the bird's and butterfly's steps in
// DestructionPlanLogicColor.cpp.
class DestructionPlanLogic {
public:
    using Record = GameBoardActionDataSet;

    // How far a wrap's blast reaches, in steps along rows and columns.
    static constexpr int WRAP_RADIUS = 2;

    // True when the special list was not empty at the start of the pass.
    static bool update(GameBoardLogic* logic);
    static void runningGameItemAction(GameBoardLogic* logic, Record* record);
    static void runViewAction(GameBoardView* view, Record* record);
    // One logic pass of a single record without its view step.
    static void runLogicAction(GameBoardLogic* logic, Record* record);
    // What a wrap sprite calls back with (state, value): a non-zero value at
    // the blast leaves "step", 0 at the end leaves "over". Does nothing once
    // the record has gone.
    static std::function<void(int, int)> wrapSpriteCallback(GameBoardLogic* logic, Record* record);
    static bool existInSpecialBombLightUpPos(GameBoardLogic* logic, const IntCoord& c,
                                             const std::vector<IntCoord>& coords);

    static void runingGameItemSpecialBombLineAction(GameBoardLogic* logic, Record* record);
    static void runingGameItemSpecialBombColumnAction(GameBoardLogic* logic, Record* record);
    static void runingGameItemSpecialBombWrapAction(GameBoardLogic* logic, Record* record);
    static void runingGameItemSpecialBombWrapWrapAction(GameBoardLogic* logic, Record* record);
    static void runingGameItemSpecialBombCollideAction(GameBoardLogic* logic, Record* record);

    // The bird's and the butterfly's steps.
    static void runGameItemSpecialCoverAction(GameBoardLogic* logic, Record* record);
    static void runingGameItemSpecialBombColorAction(GameBoardLogic* logic, Record* record);
    static void runingGameItemSpecialBombColorSpreadAction(GameBoardLogic* logic, Record* record);
    static void runingGameItemSpecialBombColorSpreadAction_flying(GameBoardLogic* logic, Record* record,
                                                                  TileConst kind);
    static void runingGameItemSpecialBombColorColorAction(GameBoardLogic* logic, Record* record);
    static void runingGameItemSpecialBombButterflyAction(GameBoardLogic* logic, Record* record);
    static void runingGameItemSpecialBombButterflyButterflyAction(GameBoardLogic* logic, Record* record);
    static void runingGameItemSpecialBombLineOrWrapButterflyAction(GameBoardLogic* logic, Record* record);

private:
    static void _lineStep(GameBoardLogic* logic, Record* record, bool vertical);
    static void _lineStart(GameBoardLogic* logic, Record* record, bool vertical);
    static bool _lineSide(GameBoardLogic* logic, Record* record, const IntCoord& c, int sideIndex,
                          bool vertical);
    static void _wrapBlast(GameBoardLogic* logic, Record* record);
    static void _playWithoutView(GameBoardLogic* logic, Record* record);
    static bool _isSame(GameBoardLogic* logic, Record* record,
                        const std::pair<int32_t, GameItemActionType>& seen);
};
