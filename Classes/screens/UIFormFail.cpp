/*
 * Sets up the form of a lost level in two steps: initWith wires the buttons, may start the gift
 * and stops the music, then initWithPanel needs the level's goal panel for the goal row and the
 * record. Retrying ends here with the form running out; the restart itself is left to the exit
 * callback.
 */
#include "screens/UIFormFail.h"

#include "online/DcUtil.h"
#include "player/FirstValueGiftManager.h"
#include "player/GameData.h"
#include "player/UserEnergyRecoverManager.h"
#include "player/UserManager.h"
#include "screens/LeaveLevelRoute.h"
#include "screens/LevelTargetPanel.h"
#include "screens/LostLevelGoalRow.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIButton.h"

namespace zub {

void UIFormFail::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormFail>::create);
}

bool UIFormFail::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    initUI();
    unlockFirstValueGift();
    qz::SoundManager::getInstance()->setMusicStop();
    return true;
}

void UIFormFail::initUI() {
    // Kept for leave(), which goes by the state at opening even if unlimited lives end while the
    // form is up.
    _unlimitedAtSetUp =
        UserEnergyRecoverManager::getInstance()->getState() == UserEnergyRecoverManager::STATE_UNLIMITED;
    if (auto* again = findChildByName<qz::UIButton>(getUIFormName(), "bt1"))
        again->setTouchEndCallback([this](qz::UIBase* button) { retry(button); });
    if (auto* away = findChildByName<qz::UIButton>(getUIFormName(), "bt2"))
        away->setTouchEndCallback([this](qz::UIBase* button) { leave(button); });
}

void UIFormFail::unlockFirstValueGift() {
    // A top level of 5 still returns here; 6 is the first that goes on.
    if (UserManager::getInstance()->getUserRef()->getTopLevelId() <= GIFT_TOP_LEVEL) return;
    FirstValueGiftManager* gift = FirstValueGiftManager::getInstance();
    // Either flag is enough to stop, so losing again does not push the deadline back.
    if (gift->isUnLock() || gift->isOpen()) return;
    gift->setIsUnLock(true);
    gift->setIsOpen(true);
    // An absolute second, not a duration: with storedNow() at 1000 the limit is 260200.
    gift->setLimitTimmer(UserEnergyRecoverManager::storedNow() + GIFT_SECONDS);
    gift->createScheduler();
}

void UIFormFail::initWithPanel(eng::Node* panel) {
    LostLevelGoalRow::build(findChildByName(getUIFormName(), "tb2"), panel, false);
    recordFailure(panel);
}

void UIFormFail::recordFailure(eng::Node* panel) {
    LevelInfo& info = DcUtil::levelInfo;
    auto* goals = dynamic_cast<LevelTargetPanel*>(panel);
    // The cast gives null for a null panel or one of another type, and the count is then 0.
    info.remainingGoalCount = goals ? goals->getAllSurPlusNum() : 0;
    info.result = LevelInfo::LOST;
    info.endSecond = GameData::getInstance()->seconds;
    // Only the first failure by running out of moves sets this figure: 7 goals left then stay 7
    // when a later loss on the same record leaves 3.
    if (info.outOfMoves && !info.firstMove) {
        info.firstMove = true;
        info.avgTargetRevival = info.remainingGoalCount;
    }
    DcUtil::uploadLevelInfo(info);
}

void UIFormFail::onFailFormExit(std::function<void()> callback) {
    setOnExitCallback(std::move(callback));
}

void UIFormFail::retry(qz::UIBase* button) {
    button->setEnableUserTouch(false);
    qz::SoundManager::getInstance()->playSound(RETRY_SOUND, false, 1.0f);
    runOutAction();
}

void UIFormFail::leave(qz::UIBase* button) {
    // Dropped before anything closes the form, or leaving would also run the retry callback.
    setOnExitCallback(nullptr);
    button->setEnableUserTouch(false);
    if (!UserManager::getInstance()->getUserRef()->isFirstMapTeachingComplete || _unlimitedAtSetUp) {
        LeaveLevelRoute::toMap();
        return;
    }
    runOutAction();
    LeaveLevelRoute::toMapThroughLoseLife();
}

}  // namespace zub
