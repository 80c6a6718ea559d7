#pragma once

#include <map>

#include "turn/GameState.h"

class GameBoardActionDataSet;

// Plays the booster list: the display step starts a record's effect, the
// logic step counts it down and applies the booster once it is done.
class UsePropState final : public GameState {
public:
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    // False when the step has taken the record out of its list.
    bool runPropsActionLogic(GameBoardLogic* owner, GameBoardActionDataSet* record);
    void runPropsActionView(GameBoardView* view, GameBoardActionDataSet* record);

private:
    using Effect = void (UsePropState::*)(GameBoardActionDataSet*);
    using Display = void (UsePropState::*)(GameBoardView*, GameBoardActionDataSet*);
    static const std::map<int, Effect>& effects();
    static const std::map<int, Display>& displays();

    // The reshuffle fly-in ends the booster and hands the turn back to the player.
    void runRefreshItemFlying(GameBoardActionDataSet* record);
};
