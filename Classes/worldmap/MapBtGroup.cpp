/*
 * Builds one offer's icon from a layout that holds the parts of several offers. The product type
 * picks a row of element names to show, then a matching fill method writes the live text from that
 * offer's manager. Texts that count down are registered as refresh functions, while the rest are
 * written once, when the icon is built.
 */
#include "worldmap/MapBtGroup.h"

#include <string>

#include "player/BankManager.h"
#include "player/DayNumber.h"
#include "player/ExtraManager.h"
#include "player/FirstValueGiftManager.h"
#include "player/TreatManager.h"
#include "player/UserManager.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIProgressBar.h"

namespace zub {

namespace {

// The group to show for an offer and the button inside the layout that takes its touch.
struct Row {
    const char* group;
    const char* button;
};

// By MapSaleProductType.
const Row ROWS[] = {{"or2", "bt1"}, {"or3", "bt2"}, {"or5", "bt3"}, {"or6", "bt4"}};

}  // namespace

// The flags are stored before init, because createItem reads them while it builds the icon.
MapBtGroup* MapBtGroup::create(MapSaleProductType product, bool playEnterAction, bool touchLocked) {
    auto* node = new MapBtGroup();
    node->_playEnterAction = playEnterAction;
    node->_touchLocked = touchLocked;
    if (!node->init(product)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// Fails only when the node itself cannot start. A product out of range or an absent layout still
// gives a valid node, with nothing in it and a null getControl().
bool MapBtGroup::init(MapSaleProductType product) {
    if (!initNode()) return false;
    createItem(product);
    return true;
}

// Cascading lets a fade or tint applied to this node reach the icon's children.
bool MapBtGroup::initNode() {
    if (!eng::Node::init()) return false;
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

qz::UIBase* MapBtGroup::element(const char* name) const {
    return _control ? _control->findChildByName(FORM, name) : nullptr;
}

void MapBtGroup::createItem(MapSaleProductType product) {
    // Also guards the lookup in ROWS, which has one row for each value from 0 to 3.
    if (product < MAP_SALE_EXTRA || product > MAP_SALE_FIRST_VALUE) return;
    _control = qz::UIManager::getInstance()->createUIControlByName(FORM, CONTROL, true);
    if (!_control) return;
    _control->onFormReady();
    _control->setPosition(eng::Vec2(0, 0));
    const Row& row = ROWS[product];
    if (qz::UIBase* group = element(row.group)) {
        if (_playEnterAction) group->runEnterAction();
        group->setVisible(true);
    }
    qz::UIBase* button = element(row.button);
    if (button) {
        button->setVisible(true);
        button->setEnableUserTouch(!_touchLocked);
    }
    switch (product) {
        case MAP_SALE_EXTRA:
            fillExtra();
            break;
        case MAP_SALE_TREAT:
            fillTreat();
            break;
        case MAP_SALE_BANK:
            fillBank(button);
            break;
        case MAP_SALE_FIRST_VALUE:
            fillFirstValue();
            break;
    }
    // Attached last, once the texts and the look are in place.
    addChild(_control);
}

void MapBtGroup::fillExtra() {
    int days = 0;
    const ExtraManager* offers = ExtraManager::getInstance();
    for (const auto& entry : offers->getPayInfos()) {
        if (!offers->checkIsCanBeBuy(entry.second)) continue;
        // The end day itself counts: with endDay 105 and today 103 the label reads "3 Days", and
        // on day 105 it reads "1 Day". Only the first offer that can be bought is used.
        days = entry.second.endDay - DayNumber::today() + 1;
        break;
    }
    if (auto* label = dynamic_cast<qz::UILabelBase*>(element("tb1")))
        label->setString(std::to_string(days) + (days > 1 ? " Days" : " Day"));
}

void MapBtGroup::fillTreat() {
    const int top = UserManager::getInstance()->getUserRef()->getTopLevelId();
    const TreatManager* treat = TreatManager::getInstance();
    const int target = treat->getNowTreatLevel();
    auto* bar = dynamic_cast<qz::UIProgressBar*>(element("or4"));
    // Without the bar the level text is left unset too.
    if (!bar) return;
    bar->setPercent(TreatManager::progressPercent(top, treat->getStartLevel(), target), false);
    // At top level 12 with a target of 20 this reads "Level:12/20".
    if (auto* label = dynamic_cast<qz::UILabelBase*>(element("tb2")))
        label->setString("Level:" + std::to_string(top) + "/" + std::to_string(target));
}

void MapBtGroup::fillBank(qz::UIBase* button) {
    BankManager* bank = BankManager::getInstance();
    if (button) {
        if (qz::Spine* look = qz::Spine::create(BANK_SKELETON)) {
            look->setCascadeColorEnabled(true);
            look->setCascadeOpacityEnabled(true);
            // States count from 0 and the animations from 1, so state 0 loops "stand_01".
            look->setAnimation(0, "stand_0" + std::to_string(bank->getNowBankState() + 1), true);
            button->addChild(look);
        }
    }
    if (auto* coins = dynamic_cast<qz::UILabelBase*>(element("tb3"))) coins->setString(bank->getPigGlodNum());
    if (auto* countdown = dynamic_cast<qz::UILabelBase*>(element("tb4")))
        qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(
            BankManager::kIconTimerEvent, _control,
            [countdown] { countdown->setString(BankManager::getInstance()->getReduTimmer()); });
}

void MapBtGroup::fillFirstValue() {
    if (auto* countdown = dynamic_cast<qz::UILabelBase*>(element("tb5")))
        qz::UIManager::getInstance()->registerUIRefreshFunctionWithName(
            FirstValueGiftManager::kIconTimerEvent, _control,
            [countdown] { countdown->setString(FirstValueGiftManager::getInstance()->getReduTimmer()); });
}

}  // namespace zub
