/*
 * Shows the player's two currencies from the profile. build makes the control and init finds its
 * labels and fills them, so create must call them in that order; without the control the refreshes
 * do nothing.
 */
#include "worldmap/GoldButtonGroup.h"

#include "app/Tools.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

namespace {

UserRef* profile() {
    return UserManager::getInstance()->getUserRef();
}

}  // namespace

GoldButtonGroup* GoldButtonGroup::create() {
    auto* group = new GoldButtonGroup();
    group->build();
    if (!group->init()) {
        delete group;
        return nullptr;
    }
    group->autorelease();
    return group;
}

void GoldButtonGroup::build() {
    _control = qz::UIManager::getInstance()->createUIControlByName(FORM, CONTROL, true);
    if (!_control) return;
    _control->onFormReady();
    _control->setPosition(eng::Vec2(0, 0));
    addChild(_control);
}

bool GoldButtonGroup::init() {
    if (!eng::Node::init()) return false;
    if (_control) {
        _diamonds = _control->findChildByName<qz::UILabelBase>(FORM, "tb3");
        _coins = _control->findChildByName<qz::UILabelBase>(FORM, "tb4");
        _button = _control->findChildByName<qz::UIButton>(FORM, "bt2");
    }
    refreshDiamond();
    refreshCoin();
    return true;
}

void GoldButtonGroup::refreshDiamond() {
    if (_diamonds) _diamonds->setString(profile()->primaryCurrency);
}

void GoldButtonGroup::refreshCoin() {
    if (_coins) _coins->setString(profile()->secondaryCurrency);
}

void GoldButtonGroup::showStandbyTempCoin(int delta) {
    // Only the label changes, not the profile, so the next refreshCoin brings back the held
    // amount. With 100 held, a delta of -30 shows 70, while -150 gives -50 and leaves the label as
    // it was.
    const int shown = Tools::saturatingAdd(profile()->secondaryCurrency, delta);
    if (_coins && shown >= 0) _coins->setString(shown);
}

}  // namespace zub
