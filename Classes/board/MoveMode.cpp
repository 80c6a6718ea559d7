/*
 * Keeps the move count of a level in logic->movesLeft: spending and adding moves change it and
 * pass the new number to the form, and the level can end once it is below 1. Counting goes on
 * without a form.
 */
#include "board/MoveMode.h"

#include "board/GameBoardLogic.h"
#include "board/GamePlayConfig.h"
#include "screens/UIFormGame.h"

namespace {
constexpr int REMAIN_MOVES_WARNING = 5;
}

void MoveMode::addSteps(int moves) {
    logic->movesLeft += moves;
    if (logic->form != nullptr) logic->form->setMoveOrTimeCountCallback(logic->movesLeft);
}

void MoveMode::afterFail() {
    zub::UIFormGame* form = logic->form;
    if (form == nullptr) return;
    if (logic->movesLeft < 1) {
        form->popupFormRevive();
    } else {
        form->popupFormFail();
    }
}

void MoveMode::useMove() {
    --logic->movesLeft;
    // Auto-play must never run out of moves.
    if (logic->movesLeft == 0 && GamePlayConfig::attack.enabled) {
        logic->movesLeft = GamePlayConfig::attack.refillMoves;
    }
    zub::UIFormGame* form = logic->form;
    if (form == nullptr) return;
    form->setMoveOrTimeCountCallback(logic->movesLeft);
    // Tested for equality, so the effect plays on the step from 6 to 5 and not on 4 or 3.
    if (logic->movesLeft == REMAIN_MOVES_WARNING) form->playRemainFiveMoveEffect();
}

bool MoveMode::reachEndCondition() {
    return logic->movesLeft < 1;
}
