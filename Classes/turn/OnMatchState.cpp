/*
 * Keeps play's record count as pendingCount on entry and calls completeMatch on completion.
 */
#include "turn/OnMatchState.h"

void OnMatchState::onEnter() {
    BaseStableState::onEnter();
    pendingCount = play();
}

void OnMatchState::onComplete() {
    completeMatch();
}
