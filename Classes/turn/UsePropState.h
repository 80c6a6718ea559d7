#pragma once

#include <functional>
#include <map>

#include "board/GameItemActionType.h"
#include "board/IntCoord.h"
#include "board/TileConst.h"
#include "turn/GameState.h"

class GameBoardActionDataSet;

// Plays the booster list: the display step starts a record's effect, the
// logic step counts it down and applies the booster once it is done. The
// turn then goes to falling and matching, or back to the player after a
// reshuffle.
class UsePropState final : public GameState {
public:
    using KindOf = std::function<TileConst(int index)>;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // False when the step has taken the record out of its list.
    bool runPropsActionLogic(GameBoardLogic* owner, GameBoardActionDataSet* record);
    // Shows the booster's sprite (drawing on) and times the records that have no countdown.
    void runPropsActionView(GameBoardView* view, GameBoardActionDataSet* record);
    // Whether that display step plays records of the type (the boosters and the reshuffle's flight).
    static bool displays(GameItemActionType type);
    // The forced swap's pieces glide into each other's cells; done runs when the second one has
    // arrived (after the glide's time when a cell has no piece sprite).
    static void runSwapItemAction(GameBoardView* view, GameBoardActionDataSet* record,
                                  const std::function<void()>& done);

    // The effects on the board model.
    static void runHammerAction(GameBoardLogic* owner, const IntCoord& c);
    // The centre and the arms of the cross up to the size (1 to 9), outermost first.
    static void runCrossHammer(GameBoardLogic* owner, const IntCoord& c, int size);
    // Up to count random plain pieces of the page become the kinds the chooser gives by index.
    static void runRandomGenerate(GameBoardLogic* owner, const KindOf& kindOf, int count);
    static void runRandomGenerate(GameBoardLogic* owner, TileConst kind, int count);
    static void runGenerate(GameBoardLogic* owner, const IntCoord& c, TileConst kind);
    // A line piece either way with equal chance, from the C library's generator.
    static TileConst randomLineKind(int index);

    void runGamePropsHammerAction(GameBoardLogic* owner, GameBoardActionDataSet* record);
    void runBigHammerAction(GameBoardLogic* owner, GameBoardActionDataSet* record);
    void runCrossHammerAction(GameBoardLogic* owner, GameBoardActionDataSet* record);
    void runGamePropsCrossAction(GameBoardLogic* owner, GameBoardActionDataSet* record);
    void runGamePropsWrapAction(GameBoardLogic* owner, GameBoardActionDataSet* record);
    void runGamePropsColorAction(GameBoardLogic* owner, GameBoardActionDataSet* record);
    void runGamePrevPropsChangeAction(GameBoardLogic* owner, GameBoardActionDataSet* record);
    void runningGamePropSwapAction(GameBoardLogic* owner, GameBoardActionDataSet* record);
    void runningGameItemRefresh_Item_Flying(GameBoardLogic* owner, GameBoardActionDataSet* record);

private:
    using Effect = void (UsePropState::*)(GameBoardLogic*, GameBoardActionDataSet*);
    static const std::map<int, Effect>& effects();

    void runRandomLines(GameBoardLogic* owner, GameBoardActionDataSet* record);
    void runRandomWraps(GameBoardLogic* owner, GameBoardActionDataSet* record);
    void runRandomCrossHammer(GameBoardLogic* owner, GameBoardActionDataSet* record);
    // The ending of every booster but the reshuffle: the record goes, the board resolves.
    void finishBooster(GameBoardLogic* owner, GameBoardActionDataSet* record);
};
