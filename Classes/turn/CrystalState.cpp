#include "turn/CrystalState.h"

void CrystalState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void CrystalState::onComplete() {
    completeTurn();
}

void CrystalState::onExit() {
    exitTurn();
}

int CrystalState::play() {
    // The rule is not played yet: nothing qualifies, so the turn hands on.
    return 0;
}
