#include "turn/UsePropState.h"

#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemActionType.h"
#include "turn/StateMachine.h"
#include "turn/WaitingState.h"
#include "view/GameBoardView.h"

const std::map<int, UsePropState::Effect>& UsePropState::effects() {
    static const std::map<int, Effect> table = {
        {static_cast<int>(GameItemActionType::PassRefreshItemFlying), &UsePropState::runRefreshItemFlying},
    };
    return table;
}

const std::map<int, UsePropState::Display>& UsePropState::displays() {
    // Each booster brings its own effect display.
    static const std::map<int, Display> table;
    return table;
}

void UsePropState::onEnter() {
    nextState = nullptr;
}

void UsePropState::onExit() {
    nextState = nullptr;
}

void UsePropState::update(float) {
    GameBoardActionArray& actions = logic->actions;
    const GameBoardActionArray::Pass records(actions, GameBoardActionArray::Booster);
    for (GameBoardActionDataSet* record : records) {
        // A record erased by an earlier step of this pass is not touched again.
        if (!records.unchanged() && actions.listOf(record) != GameBoardActionArray::Booster) continue;
        if (!runPropsActionLogic(logic, record)) continue;
        runPropsActionView(logic->view, record);
    }
}

bool UsePropState::runPropsActionLogic(GameBoardLogic* owner, GameBoardActionDataSet* record) {
    if (record->state == GameBoardActionDataSet::Running) {
        if (!record->timed) return true;
        // A spent countdown is handled in the following frame.
        if (record->frames >= 0) {
            --record->frames;
        } else {
            record->state = GameBoardActionDataSet::Done;
        }
        return true;
    }
    if (record->state != GameBoardActionDataSet::Done) return true;
    owner->clearItemEffect();
    auto effect = effects().find(static_cast<int>(record->type));
    if (effect == effects().end()) return true;
    // Every effect ends by erasing its record.
    (this->*effect->second)(record);
    return false;
}

void UsePropState::runPropsActionView(GameBoardView* view, GameBoardActionDataSet* record) {
    if (record->state != GameBoardActionDataSet::New) return;
    auto display = displays().find(static_cast<int>(record->type));
    // Until a booster brings its display, the board plays the record without sprites;
    // a type the board does not know either waits, new.
    if (display == displays().end()) {
        if (view) view->getHeadless().play(GameBoardActionArray::Booster, record);
        return;
    }
    record->state = GameBoardActionDataSet::Running;
    (this->*display->second)(view, record);
}

void UsePropState::runRefreshItemFlying(GameBoardActionDataSet* record) {
    if (record->callback) record->callback();
    logic->actions.erase(record);
    nextState = machine->waitingState;
}
