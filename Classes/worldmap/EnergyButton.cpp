/*
 * Shows the player's lives and the time to the next one, and opens the lives shop on a touch.
 * build fetches the widgets from the form, and init then hooks up the frame step, the refresh
 * event and the shop button. The lives are read from the profile into _shownLives, which both the
 * labels and the touch handler use. Widgets may be missing, so each use checks for null.
 */
#include "worldmap/EnergyButton.h"

#include "app/Tools.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "player/UserEnergyRecoverManager.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

namespace {

int profileLives() {
    return UserManager::getInstance()->getUserRef()->energy;
}

}  // namespace

EnergyButton* EnergyButton::create() {
    auto* button = new EnergyButton();
    // build comes before init, which attaches its callbacks to the controls found there.
    button->build();
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

EnergyButton::~EnergyButton() {
    // The scheduled step captures this, so it must be removed before the object goes; the key and
    // target match those given in init.
    eng::Director::getInstance()->getScheduler()->unschedule(FRAME_KEY, this);
}

void EnergyButton::build() {
    _control = qz::UIManager::getInstance()->createUIControlByName(FORM, CONTROL, true);
    // Without the control the widget pointers stay null and the node still works, showing nothing.
    if (!_control) return;
    _control->onFormReady();
    _control->setPosition(eng::Vec2(0, 0));
    _count = _control->findChildByName<qz::UILabelBase>(FORM, "tb2");
    _countdown = _control->findChildByName<qz::UILabelBase>(FORM, "tb5");
    _unlimitedSign = _control->findChildByName(FORM, "or21");
    _refillMark = _control->findChildByName(FORM, "or14");
    _shopButton = _control->findChildByName<qz::UIButton>(FORM, "bt1");
    addChild(_control);
}

bool EnergyButton::init() {
    if (!eng::Node::init()) return false;
    readLives();
    eng::Director::getInstance()->getScheduler()->schedule([this](float) { perFrameCheckEnergyChange(); }, this,
                                                           FRAME_SECONDS, eng::Scheduler::REPEAT_FOREVER, 0.0f,
                                                           false, FRAME_KEY);
    if (_control)
        qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(UserEnergyRecoverManager::REFRESH_EVENT,
                                                                        _control, [this] { readLives(); });
    if (_shopButton)
        _shopButton->setTouchEndCallback([this](qz::UIBase*) {
            // The count is tested at the moment of the touch: 4 lives open the shop, 5 do not.
            if (_shownLives <= SHOP_LIVES) qz::UIManager::getInstance()->popUpFormByName(SHOP_FORM, false);
        });
    return true;
}

void EnergyButton::readLives() {
    _shownLives = profileLives();
    updateView();
}

void EnergyButton::updateView() {
    const bool refill = _shownLives < UserEnergyRecoverManager::FULL_LIVES;
    if (_refillMark) _refillMark->setVisible(refill);
    // The button takes touches only while lives are below FULL_LIVES, so this limit applies before
    // the handler's own test.
    if (_shopButton) _shopButton->setEnableUserTouch(refill);
    if (_count) _count->setString(_shownLives);
}

eng::Node* EnergyButton::getLifeAniNode() const {
    return _count;
}

void EnergyButton::changeToShowEnergyStateInfinite() {
    // The count and the unlimited sign exclude each other; the counterpart below swaps them back.
    if (_count && _count->isVisible()) _count->setVisible(false);
    if (_unlimitedSign) _unlimitedSign->setVisible(true);
}

void EnergyButton::changeToShowEnergyStateCountdownToRecover() {
    if (_unlimitedSign && _unlimitedSign->isVisible()) _unlimitedSign->setVisible(false);
    if (_count) _count->setVisible(true);
}

std::string EnergyButton::countdownText(int seconds) {
    // Only exactly 0 gives the full text; other values go to the formatter.
    return seconds != 0 ? Tools::convertSecondToMinuteFormat(seconds, false, false) : FULL_TEXT;
}

void EnergyButton::setLeftSecondToRecover(int seconds) {
    if (_countdown) _countdown->setString(countdownText(seconds));
}

void EnergyButton::perFrameCheckEnergyChange() {
    UserEnergyRecoverManager* lives = UserEnergyRecoverManager::getInstance();
    if (lives->getState() == UserEnergyRecoverManager::STATE_COUNTING) {
        changeToShowEnergyStateCountdownToRecover();
        // The number is taken over on each counting frame, but the label is rewritten here only
        // while one second remains. At other times it follows the refresh event through readLives.
        _shownLives = profileLives();
        const int seconds = lives->getCountdownSecondRemain();
        if (seconds == 1) updateView();
        setLeftSecondToRecover(seconds);
    } else if (lives->getState() == UserEnergyRecoverManager::STATE_UNLIMITED) {
        // _shownLives is left as it was, since the count is hidden in this state. In states other
        // than these two, the frame step changes nothing.
        changeToShowEnergyStateInfinite();
        setLeftSecondToRecover(lives->getCountdownSecondRemain());
    }
}

}  // namespace zub
