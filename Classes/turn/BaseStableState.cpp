/*
 * Bookkeeping shared by the rules of the settled board. A rule queues records whose callback leads
 * back to its onComplete, pendingCount holds how many are still open, and at zero the machine is
 * asked for the next state. init must come first, since machine and logic are used without a null
 * check.
 */
#include "turn/BaseStableState.h"

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GameItemData.h"
#include "turn/StableStateMachine.h"

void BaseStableState::init(StableStateMachine* owner) {
    machine = owner;
    logic = owner->logic;
}

void BaseStableState::onEnter() {
    pendingCount = 0;
}

void BaseStableState::onExit() {
    pendingCount = 0;
}

void BaseStableState::update(float) {}

void BaseStableState::onComplete() {
    // A completion that arrives after onExit has cleared the count leaves it at zero.
    if (pendingCount != 0) --pendingCount;
}

void BaseStableState::onSleep() {}

BaseStableState* BaseStableState::getNextState() {
    return next;
}

void BaseStableState::stopUpdate() {
    stopped = true;
}

BaseStableState* BaseStableState::nextState() {
    next = machine->getNextState(this);
    return next;
}

bool BaseStableState::isMatched() {
    return false;
}

void BaseStableState::enterTurn(int64_t records) {
    pendingCount = records;
    if (pendingCount == 0) nextState();
}

void BaseStableState::completeTurn() {
    // Named with its class to bypass the override: a derived onComplete calls completeTurn, so a
    // virtual call here would recurse without end.
    BaseStableState::onComplete();
    if (pendingCount != 0) return;
    nextState();
    logic->setNeedCheckFalling(false);
}

void BaseStableState::exitTurn() {
    BaseStableState::onExit();
    next = nullptr;
}

void BaseStableState::completeMatch() {
    BaseStableState::onComplete();
    if (pendingCount == 0) logic->setNeedCheckFalling(false);
}

void BaseStableState::handOn() {
    nextState();
    // next stays stored when the board is not at rest, so the choice is not lost.
    if (next != nullptr && logic->stable && logic->stableBegan) machine->change(next);
}

std::function<void()> BaseStableState::completion() {
    // Captures the bare this pointer, so the state must outlive every record that carries the
    // callback.
    return [this]() { onComplete(); };
}

bool BaseStableState::boardHas(TileConst kind) {
    // -1 means not counted yet. The count is kept without its kind, so a state must ask for the
    // same kind each time.
    if (boardCount < 0) {
        boardCount = 0;
        logic->forEachItems([this, kind](GameItemData* cell) { boardCount += cell->has(kind) ? 1 : 0; },
                            true);
    }
    return boardCount != 0;
}

GameBoardActionDataSet* BaseStableState::queue(GameItemActionType type, const std::vector<IntCoord>& cells) {
    auto* record =
        GameBoardActionDataSet::create(type, static_cast<float>(GameBoardActionDataSet::NO_TIMEOUT), cells);
    record->callback = completion();
    logic->actions.append(GameBoardActionArray::Main, record);
    return record;
}

GameItemProperty* BaseStableState::kindOf(GameItemData* cell, TileConst kind) {
    if (!cell) return nullptr;
    return cell->kind == kind ? &cell->property : cell->layer(kind);
}
