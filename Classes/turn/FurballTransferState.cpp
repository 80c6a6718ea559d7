#include "turn/FurballTransferState.h"

void FurballTransferState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    enterTurn(play());
}

void FurballTransferState::onComplete() {
    completeTurn();
}

void FurballTransferState::onExit() {
    exitTurn();
}

int FurballTransferState::play() {
    // The rule is not played yet: nothing qualifies, so the turn hands on.
    return 0;
}
