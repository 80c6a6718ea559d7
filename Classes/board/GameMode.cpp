#include "board/GameMode.h"

#include "board/GameBoardLogic.h"
#include "board/OrderMode.h"
#include "screens/UIFormGame.h"
#include "screens/UIFormGoal.h"
#include "turn/StateMachine.h"
#include "view/GameBoardView.h"
#include "zubCore/UIManager.h"

GameMode* GameMode::create(GameBoardLogic* logic, const std::string& name) {
    auto* mode = new OrderMode(logic);
    mode->name = name;
    return mode;
}

void GameMode::initModeSpecial(Level*) {}

void GameMode::update(float) {}

void GameMode::addSteps(int) {}

void GameMode::afterSwap(const IntCoord&) {}

bool GameMode::afterStable(const IntCoord&) {
    return false;
}

void GameMode::afterFail() {
    // Requesting the failure calls back here before the status is stored.
    if (_failing) return;
    _failing = true;
    logic->setGamePlayStatus(GamePlayStatusFailed);
    _failing = false;
}

void GameMode::useMove() {}

bool GameMode::reachEndCondition() {
    return false;
}

bool GameMode::canChangeMoveToStripe() {
    return true;
}

void GameMode::onGameInit() {
    GameBoardLogic* owner = logic;
    auto shown = [this, owner](eng::Node* panel) {
        // A replay deletes the logic; a late panel must not start a level that is gone.
        if (GameBoardLogic::getCurrentLogic() != owner) return;
        onTargetPanelShown(panel);
    };
    if (logic->form != nullptr) {
        logic->form->playLevelTargetPanelAnim(shown);
    } else {
        // Without a screen there is no panel to wait for.
        shown(nullptr);
    }
    if (logic->view != nullptr) logic->view->animalStartTimeScale();
    logic->stopWaitingOperation();
}

void GameMode::onTargetPanelShown(eng::Node*) {
    logic->setGamePlayStatus(GamePlayStatusPlaying);
    logic->stateMachine->initState();
    zub::UIFormGame* form = logic->form;
    if (form == nullptr) return;
    form->setAllTouchEnable(false);
    qz::UIManager* ui = qz::UIManager::getInstance();
    // The goal intro runs the opening when its first picture lands; without it the form runs it.
    zub::UIFormGoal* goal = ui->popUpFormByName(zub::UIFormGoal::FORM_NAME, false)
                                ? ui->getPopUpForm<zub::UIFormGoal>(zub::UIFormGoal::FORM_NAME)
                                : nullptr;
    if (goal == nullptr) {
        form->runOpeningChain();
        return;
    }
    goal->initWithPanel(form->getTargetPanel(), form);
}
