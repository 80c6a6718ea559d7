#include "turn/NeedRefreshState.h"

#include "board/GameBoardLogic.h"

void NeedRefreshState::onEnter() {
    BaseStableState::onEnter();
    next = nullptr;
    tryRefresh();
}

void NeedRefreshState::onExit() {
    BaseStableState::onExit();
    next = nullptr;
}

void NeedRefreshState::tryRefresh() {
    // Until the shuffle rules exist every board counts as having a move.
    logic->refreshComplete();
}

void NeedRefreshState::refreshComplete() {
    logic->refreshComplete();
}
