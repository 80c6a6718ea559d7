/*
 * Owns the states that act on a settled board and decides which of them runs next. Each call of
 * onEnter first offers the board to the on-match list; if nothing there matches, the current state
 * names its successor, or a new run starts when the machine is idle. change then plays states one
 * after another until one has no successor to give. currentState marks a run in progress, and
 * onExit must reset it before onEnter can start another run from the front of a list.
 */
#include "turn/StableStateMachine.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "turn/BangerState.h"
#include "turn/BaseStableState.h"
#include "turn/BatteryState.h"
#include "turn/BoardBoostState.h"
#include "turn/BonusAutoBombState.h"
#include "turn/BonusLastBombState.h"
#include "turn/BonusStepToLineState.h"
#include "turn/CollectFloorState.h"
#include "turn/ConveyorFloorState.h"
#include "turn/CrownState.h"
#include "turn/CrystalBottleState.h"
#include "turn/CrystalState.h"
#include "turn/DandelionState.h"
#include "turn/DyeFloorState.h"
#include "turn/ExploreState.h"
#include "turn/FlipFloorState.h"
#include "turn/FurballTransferState.h"
#include "turn/GameOverState.h"
#include "turn/GunBombState.h"
#include "turn/GunRotateState.h"
#include "turn/InactiveBlockerState.h"
#include "turn/LiftState.h"
#include "turn/MagicLampState.h"
#include "turn/MossState.h"
#include "turn/NeedRefreshState.h"
#include "turn/PrevPropsState.h"
#include "turn/SpiderState.h"
#include "turn/TarotState.h"
#include "turn/WormHoleState.h"

StableStateMachine* StableStateMachine::create(GameBoardLogic* logic) {
    auto* machine = new StableStateMachine(logic);
    machine->build();
    return machine;
}

template <class State>
State* StableStateMachine::add(std::vector<BaseStableState*>& list) {
    auto* state = new State();
    state->init(this);
    list.push_back(state);
    return state;
}

// The order of each list is the order of play.
void StableStateMachine::build() {
    add<TarotState>(onMatchStates);
    add<CollectFloorState>(onMatchStates);
    add<DandelionState>(onMatchStates);
    add<CrystalBottleState>(onMatchStates);
    add<CrownState>(onMatchStates);
    add<ExploreState>(onMatchStates);
    add<BatteryState>(onMatchStates);
    add<GunBombState>(onMatchStates);
    add<MagicLampState>(onMatchStates);
    add<BangerState>(onMatchStates);

    add<DyeFloorState>(turnStates);
    add<ConveyorFloorState>(turnStates);
    add<LiftState>(turnStates);
    add<SpiderState>(turnStates);
    add<FurballTransferState>(turnStates);
    add<InactiveBlockerState>(turnStates);
    add<CrystalState>(turnStates);
    add<GunRotateState>(turnStates);
    add<FlipFloorState>(turnStates);
    add<WormHoleState>(turnStates);
    add<MossState>(turnStates);
    add<BoardBoostState>(turnStates);
    // Both states belong to turnStates like the others; the extra pointers only give direct
    // access, which onEnter uses to start at needRefreshState.
    prevPropsState = add<PrevPropsState>(turnStates);
    needRefreshState = add<NeedRefreshState>(turnStates);

    add<BonusAutoBombState>(bonusStates);
    add<BonusStepToLineState>(bonusStates);
    add<BonusLastBombState>(bonusStates);
    add<GameOverState>(bonusStates);

    // The null entry goes in after the last state. It tells getNextState that a list has ended,
    // and it keeps front() valid even when every state of a list has been erased.
    onMatchStates.push_back(nullptr);
    turnStates.push_back(nullptr);
    bonusStates.push_back(nullptr);
}

StableStateMachine::~StableStateMachine() {
    for (auto* list : lists()) {
        // The lists own the states, and deleting the null entry does nothing. The named pointers
        // refer to states deleted here, so they are only reset.
        for (BaseStableState* state : *list) delete state;
        list->clear();
    }
    prevPropsState = nullptr;
    needRefreshState = nullptr;
    logic = nullptr;
    currentState = nullptr;
}

std::vector<std::vector<BaseStableState*>*> StableStateMachine::lists() {
    return {&onMatchStates, &turnStates, &bonusStates};
}

std::vector<const std::vector<BaseStableState*>*> StableStateMachine::lists() const {
    return {&onMatchStates, &turnStates, &bonusStates};
}

void StableStateMachine::update(float dt) {
    if (currentState != nullptr) currentState->update(dt);
}

void StableStateMachine::onEnter() {
    // At most one on-match state plays per call, and list order is the priority: if the tarot and
    // crown states both match, only the tarot state plays now and the other must match again on a
    // later call.
    for (BaseStableState* state : onMatchStates) {
        if (state == nullptr || !state->isMatched()) continue;
        // The matched state plays without becoming current; the turn waits for it.
        state->onEnter();
        if (currentState != nullptr) currentState->stopUpdate();
        return;
    }
    // A run is in progress, so this settling moves it on. When the current state names no
    // successor it stays current, and a later call asks it again.
    if (currentState != nullptr) {
        BaseStableState* following = currentState->getNextState();
        if (following != nullptr) change(following);
        return;
    }
    if (logic->bonusPhase) {
        change(bonusStates.front());
    } else if (logic->moveRulesPending) {
        change(turnStates.front());
    } else {
        // With neither a bonus phase nor move rules pending, play enters the turn list at its last
        // state and so skips all the rules before it. If that state has been erased, the null
        // makes change do nothing.
        change(needRefreshState);
    }
}

void StableStateMachine::change(BaseStableState* state) {
    // The old state leaves before the new one enters, and currentState is already the new state
    // while its onEnter runs. A null successor ends the loop without clearing currentState.
    while (state != nullptr) {
        if (currentState != nullptr) currentState->onExit();
        currentState = state;
        // A state stopped by an earlier settling starts afresh.
        state->stopped = false;
        state->onEnter();
        // A state that ended the settled turn has already closed the machine.
        if (currentState == nullptr) return;
        state = currentState->getNextState();
    }
}

BaseStableState* StableStateMachine::firstOfTurn() const {
    return logic->bonusPhase ? bonusStates.front() : turnStates.front();
}

BaseStableState* StableStateMachine::getNextState(BaseStableState* state) const {
    if (state == nullptr) return firstOfTurn();
    for (const auto* list : lists()) {
        auto at = std::find(list->begin(), list->end(), state);
        if (at == list->end()) continue;
        // Stepping past the found entry lands on the next state or on the closing null: the spider
        // state gives the furball state, and the refresh state at the end gives null.
        ++at;
        return at == list->end() ? nullptr : *at;
    }
    return nullptr;
}

void StableStateMachine::onExit() {
    if (currentState != nullptr) {
        // The current state leaves first, then every state in all three lists is put to sleep,
        // including those that did not play in this run.
        currentState->onExit();
        currentState = nullptr;
    }
    for (auto* list : lists()) {
        for (BaseStableState* state : *list) {
            if (state != nullptr) state->onSleep();
        }
    }
}

void StableStateMachine::erase(BaseStableState* state) {
    if (state == nullptr) return;
    for (auto* list : lists()) {
        auto at = std::find(list->begin(), list->end(), state);
        if (at == list->end()) continue;
        list->erase(at);
        // All pointers to the state are cleared before it is deleted, so none of them dangles. Its
        // onExit is not called on this path.
        if (state == currentState) currentState = nullptr;
        if (state == prevPropsState) prevPropsState = nullptr;
        if (state == needRefreshState) needRefreshState = nullptr;
        delete state;
        return;
    }
}
