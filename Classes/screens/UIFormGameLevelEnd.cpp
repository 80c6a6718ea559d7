#include "screens/UIFormGame.h"

#include "board/GameBoardLogic.h"

namespace zub {

// The level's end comes with the level lifecycle: nothing is shown yet, and every
// continuation runs at once.

void UIFormGame::passLevel(int /*score*/) {}

void UIFormGame::popupFormRevive() {}

void UIFormGame::popupFormFail() {
    popupFormRevive();
}

void UIFormGame::showBonusTime(const Next& done) {
    if (done) done();
}

void UIFormGame::playBonusStepAnimation(const IntCoord& /*at*/, const Next& done) {
    if (done) done();
}

void UIFormGame::winCloseUpAndDown() {}

bool UIFormGame::checkAutoAttack() {
    return false;
}

void UIFormGame::addMoreMove() {
    if (_logic) _logic->resurrect(8);
}

void UIFormGame::judgeSkinIsUnlockByLevel(int /*level*/) {}

}  // namespace zub
