#pragma once

#include "board/GameBoardActionDataSet.h"

class GameBoardLogic;
class GameItemData;

// The logic side of the main action list: counts its records down and
// applies the model change that goes with each animation the view plays.
class GameBoardActionRunner {
public:
    static void runActionList(GameBoardLogic* logic);
    static void runningGameItemAction(GameBoardLogic* logic, GameBoardActionDataSet* record);

    static void runningGameItem_Crystal_Change(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItem_Venom_Spread(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionBlackCuteBallUpdate(GameBoardLogic* logic,
                                                         GameBoardActionDataSet* record);
    static void runningGameItemActionDestroyArea(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionDye(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionConveyorFloor(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionFlipFloor(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionDandelionReplace(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionCrystalBottleReplace(GameBoardLogic* logic,
                                                          GameBoardActionDataSet* record);
    static void runningGameItemActionCrownBreak(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionMossInvade(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionExplore(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionWormHoleSwap(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionBatteryBomb(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionMagicLampRecover(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionGunBomb(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionGunRotate(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemActionItemTransform(GameBoardLogic* logic, GameBoardActionDataSet* record);

    // --- what the floor records change as they start, drawn or not ---
    // The collect floor marks its piece as collected.
    static void markCollected(GameBoardLogic* logic, GameBoardActionDataSet* record);
    // Content carried onto a conveyor portal entrance goes to the partner portal: the record's
    // second cell becomes it. A portal naming no partner leaves the record a plain belt step.
    static void conveyorPortalExit(GameBoardActionDataSet* record);

    // Model changes made in the frame in which the view's step reports them, drawn or not.
    // The crystal bottle leaves its cell: layer and item cleared, the cell queued and re-blocked.
    static void crystalBottleLeaves(GameBoardLogic* logic, GameBoardActionDataSet* record);
    // The crown leaves the board and counts toward the goals once.
    static void crownCounts(GameBoardLogic* logic, GameBoardActionDataSet* record);

private:
    using Step = void (*)(GameBoardLogic*, GameBoardActionDataSet*);

    static Step stepFor(GameItemActionType type);
    static void _finish(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static GameItemData* _cell(GameBoardLogic* logic, const IntCoord& c);
    static void _queue(GameBoardLogic* logic, const IntCoord& c);
    static void _dropMarkers(GameBoardLogic* logic);
    static void _exchangeAnimalLikeData(GameItemData* a, GameItemData* b);

    static void _finishOnOver(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void _goldFloorProduct(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void _addStep(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void _itemColor(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void _back(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void _banger(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void _lift(GameBoardLogic* logic, GameBoardActionDataSet* record);

    static void _exploreMove(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void _exploreAttack(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void _exploreAchieve(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void _exploreAttackMove(GameBoardLogic* logic, GameBoardActionDataSet* record);

    static void _fireGun(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static bool _gunShotVisit(GameBoardLogic* logic, GameBoardActionDataSet* record, GameItemData* cell,
                              int bit);
    static void _hitRock(GameBoardLogic* logic, GameBoardActionDataSet* record, GameItemData* cell);
    static void _rotateGun(GameItemData* gun);
};
