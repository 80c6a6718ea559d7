#include "screens/UIFormGame.h"

namespace zub {

// The skin skill bar comes with the level lifecycle: nothing is built yet, so no energy is
// counted and the skill never charges.

void UIFormGame::initChangeSkinUI() {}

void UIFormGame::addEnergyNum(int /*points*/) {}

void UIFormGame::skinBarUpdate(float /*dt*/) {}

void UIFormGame::showTouchSpine() {}

void UIFormGame::changeSkinState(int /*change*/) {}

void UIFormGame::resetSkinProgress() {
    _energy = 0;
    _shownEnergy = 0;
    _charged = false;
}

}  // namespace zub
