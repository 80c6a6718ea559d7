#pragma once

class GameBoardLogic;
class GameBoardActionDataSet;
class GameBoardView;
class GameItemData;

// Moves falling items frame by frame along the falling list: accelerates
// them, keeps an item behind the one it follows and decides on arrival
// whether it has landed, falls on or is held above a portal.
class FallingItemExecutorLogic {
public:
    static constexpr float SLIDE_STEP = 8.75f;  // a diagonal slide takes 8 frames
    static constexpr float HALF_CELL = 35.0f;

    // True when the falling list was not empty.
    static bool update(GameBoardLogic* logic);
    static bool runAllAction(GameBoardLogic* logic);

    static void runningGameItemFallingUpDown(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemFallingLeftRight(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemFallingProduct(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static void runningGameItemFallingPass(GameBoardLogic* logic, GameBoardActionDataSet* record);

    // One record's countdown step and dispatch.
    static void runLogicAction(GameBoardLogic* logic, GameBoardActionDataSet* record);
    // The view's start of a record: state 1 to 2, and "step" for the straight
    // and diagonal falls that wait for it.
    static void runViewAction(GameBoardView* view, GameBoardActionDataSet* record);
    // Dispatch by type without countdown.
    static void runningGameItemAction(GameBoardLogic* logic, GameBoardActionDataSet* record);

private:
    static void startRecords(GameBoardLogic* logic);
    static bool abandonIfDestroyed(GameBoardLogic* logic, GameBoardActionDataSet* record, GameItemData* item);
    static void follow(GameBoardLogic* logic, GameItemData* item, GameItemData* below);
    static void arrive(GameBoardLogic* logic, GameBoardActionDataSet* record, GameItemData* item);
    static void finishOverdue(GameBoardLogic* logic, GameBoardActionDataSet* record);
    static GameItemData* targetOf(GameBoardLogic* logic, const GameBoardActionDataSet* record);
};
