/*
 * Shows the piggy bank in the state read from BankManager when the form is set up, and offers
 * either play or purchase for it. The buy button only starts a payment; its success comes back as
 * a refresh event, which plays the breaking animation and closes the form. The state is kept in
 * _fillState, so the animation that breaks the bank is chosen from the same state as the skeleton
 * on show.
 */
#include "app/UIFormBank.h"

#include "app/FormLooks.h"
#include "online/QuarvSDK.h"
#include "player/BankManager.h"
#include "player/UserManager.h"
#include "screens/UIFormStandby.h"
#include "zubCore/Tools.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

void UIFormBank::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormBank>::create);
}

bool UIFormBank::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    qz::UIManager* ui = qz::UIManager::getInstance();
    // The countdown text is pulled from BankManager each time the timer event fires; a layout
    // without the label registers no refresh.
    if (auto* countdown = dynamic_cast<qz::UILabelBase*>(element("tb1")))
        ui->registerUIRefreshFunctionWithName(TIMER_EVENT, this, [countdown] {
            countdown->setString(BankManager::getInstance()->getReduTimmer());
        });
    ui->registerUIRefreshFunctionWithName(BOUGHT_EVENT, this, [this] { breakOpen(); });
    initUI();
    return true;
}

void UIFormBank::initUI() {
    _fillState = BankManager::getInstance()->getNowBankState();
    if (qz::UIBase* holder = element("or5"))
        if (qz::Spine* bank = qz::Spine::create(SKELETON)) {
            // Animation names count from 1 and states from 0, so state 0 loops "stand_01" and
            // state 3 loops "stand_04". The tag on the next line is how breakOpen finds this
            // skeleton again.
            bank->setAnimation(0, "stand_0" + std::to_string(_fillState + 1), true);
            holder->addChild(bank, 0, SKELETON_TAG);
        }
    if (_fillState <= 1) {
        visibleOr("tb3", true, false);
        showGlodNumTb("tb5");
        armButton("bt3", [this](qz::UIBase*) { goPlay(); });
        return;
    }
    // State 2 shows "tb4" and any higher state shows "tb9"; the rest of the purchase view is the
    // same for both.
    visibleOr(_fillState == 2 ? "tb4" : "tb9", true, false);
    visibleOr("or9", true, false);
    showGlodNumTb("tb6");
    armButton("bt4", [](qz::UIBase*) {
        // The payment call is queued for the Quarv thread instead of being made inside the touch
        // callback.
        qz::Tools::pushFunctionToQuarvThread([] { QuarvSDK::pay(PAY_ID); });
    });
}

void UIFormBank::showGlodNumTb(const std::string& label) {
    auto* text = dynamic_cast<qz::UILabelBase*>(element(label));
    if (!text) return;
    text->setVisible(true);
    // A bank holding 37 reads "37/60".
    text->setString(std::to_string(BankManager::getInstance()->getPigGlodNum()) + "/" + std::to_string(FULL));
}

void UIFormBank::visibleOr(const std::string& name, bool visible, bool isButton) {
    qz::UIBase* found = element(name);
    if (!found) return;
    found->setVisible(visible);
    // Touch follows visibility only for buttons, so a hidden button cannot be pressed and other
    // elements keep their touch setting.
    if (isButton) found->setEnableUserTouch(visible);
}

void UIFormBank::armButton(const std::string& name, qz::UIBase::TouchCallback callback) {
    auto* button = dynamic_cast<qz::UIButton*>(element(name));
    if (!button) return;
    visibleOr(name, true, true);
    button->setTouchEndCallback(std::move(callback));
}

// Standby opens once the bank form has left the stage.
void UIFormBank::goPlay() {
    // The callback is set before the exit starts, and it captures nothing from the form, which is
    // leaving when it runs.
    setOnExitCallback([] {
        if (UIFormStandby* standby = UIFormStandby::popUp())
            standby->initWithLevelId(UserManager::getInstance()->getUserRef()->getTopLevelId(), [] {});
    });
    runOutAction();
}

// Without the bank's skeleton, or its breaking animation, only the look is skipped: the form
// still leaves and the payment tip still opens.
void UIFormBank::breakOpen() {
    // Touch goes off first so that no button can be pressed while the animation plays.
    setTouchEnable(false);
    qz::UIBase* holder = element("or5");
    auto* bank = holder ? dynamic_cast<qz::Spine*>(holder->getChildByTag(SKELETON_TAG)) : nullptr;
    // Breaking animations exist for the purchase states: state 2 plays "dead_01" and state 3 plays
    // "dead_02".
    formlooks::playOnceThen(bank, "dead_0" + std::to_string(_fillState - 1), this, [this] {
        runOutAction();
        qz::UIManager::getInstance()->popUpFormByName(PAY_TIP, false);
    });
}

}  // namespace zub
