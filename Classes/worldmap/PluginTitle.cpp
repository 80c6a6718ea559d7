/*
 * Shows the player's coins, diamonds and lives on a form, and flies reward icons into the matching
 * counter. The counter labels are filled at the start and again by named refresh events. Each
 * flyTo method passes a constant description of its counter to fly, which opens the counter, works
 * out the start point and launches the icons. Every icon ends in arrive, which plays the effects
 * and reports the first and last arrivals.
 */
#include "worldmap/PluginTitle.h"

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "player/RDItemData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "worldmap/EnergyButton.h"
#include "worldmap/RewardItem.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

// One counter's flight: how it opens, where the icons land, whether the count sets how many fly,
// the curve's control height and the item text that names the arrival effect.
struct PluginTitle::Flight {
    // A pointer to the member function that reveals the counter; fly calls it on this.
    void (PluginTitle::*open)();
    const char* target;
    bool byCount;
    float controlHeight;
    // Names a text field of Item and not a text, so one constant serves whatever item is flying.
    std::string Item::*arrivalEffect;
};

const PluginTitle::Flight PluginTitle::COIN = {&PluginTitle::runCoinEnterAction, "or22", true, -100.0f,
                                               &Item::fourthText};
const PluginTitle::Flight PluginTitle::DIAMOND = {&PluginTitle::runDiamondEnterAction, "or21", true, -100.0f,
                                                  &Item::fourthText};
const PluginTitle::Flight PluginTitle::LIFE = {&PluginTitle::runLifeEnterAction, "or20", false, -100.0f, &Item::text};
const PluginTitle::Flight PluginTitle::BAG = {&PluginTitle::runBagEnterAction, "or24", false, 100.0f, &Item::text};

namespace {

UserRef* profile() {
    return UserManager::getInstance()->getUserRef();
}

// Null when the item table is not there or has no such id; fly treats both alike.
const Item* itemOf(int kind) {
    const RDItemData* items = RunDataManager::getInstance()->find<RDItemData>();
    return items ? items->getItemById(kind) : nullptr;
}

// The named group at the parent's origin, when the particle library has it.
void addEffect(eng::Node* parent, const std::string& name, int z) {
    if (name.empty()) return;
    if (qz::ParticleGroup* group = qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName(name)) {
        group->setPosition(eng::Vec2(0, 0));
        parent->addChild(group, z);
    }
}

}  // namespace

PluginTitle* PluginTitle::create() {
    auto* title = new PluginTitle();
    if (!title->eng::Node::init() || !title->initUI()) {
        delete title;
        return nullptr;
    }
    title->autorelease();
    return title;
}

qz::UIBase* PluginTitle::element(const char* name) const {
    return _form ? _form->findChildByName(FORM, name) : nullptr;
}

bool PluginTitle::initUI() {
    qz::UIManager* ui = qz::UIManager::getInstance();
    _form = ui->createFormByName(FORM, true);
    // Without its form the title still exists but stays empty, and each element lookup gives null.
    if (!_form) return true;
    _form->setPosition(eng::Vec2(0, 0));
    addChild(_form);
    if (auto* coins = dynamic_cast<qz::UILabelBase*>(element("tb6"))) {
        coins->setString(profile()->secondaryCurrency);
        // The label is set once above and then again on each event, reading the profile anew each
        // time.
        ui->registerUIRefreshFunctionWithName(COIN_EVENT, _form,
                                              [coins] { coins->setString(profile()->secondaryCurrency); });
    }
    if (auto* diamonds = dynamic_cast<qz::UILabelBase*>(element("tb5"))) {
        diamonds->setString(profile()->primaryCurrency);
        ui->registerUIRefreshFunctionWithName(DIAMOND_EVENT, _form,
                                              [diamonds] { diamonds->setString(profile()->primaryCurrency); });
    }
    if (qz::UIBase* holder = element("or2"))
        if (EnergyButton* lives = EnergyButton::create()) holder->addChild(lives);
    return true;
}

// The group made visible and the panel that slides in can differ: coins, diamonds and lives share
// the panel "or12", while the bag uses "or17" for both.
void PluginTitle::showAndEnter(const char* shown, const char* entering) {
    if (qz::UIBase* group = element(shown)) group->setVisible(true);
    if (qz::UIBase* panel = element(entering)) panel->runEnterAction();
}

void PluginTitle::runCoinEnterAction() {
    showAndEnter("or15", "or12");
}

void PluginTitle::runDiamondEnterAction() {
    showAndEnter("or13", "or12");
}

void PluginTitle::runLifeEnterAction() {
    showAndEnter("or11", "or12");
}

void PluginTitle::runBagEnterAction() {
    showAndEnter("or17", "or17");
}

void PluginTitle::flyToCoin(RewardItem* reward, FirstArrival onFirstArrival, Done onDone) {
    fly(COIN, reward, std::move(onFirstArrival), std::move(onDone));
}

void PluginTitle::flyToDiamond(RewardItem* reward, FirstArrival onFirstArrival, Done onDone) {
    fly(DIAMOND, reward, std::move(onFirstArrival), std::move(onDone));
}

void PluginTitle::flyToLife(RewardItem* reward, FirstArrival onFirstArrival, Done onDone) {
    fly(LIFE, reward, std::move(onFirstArrival), std::move(onDone));
}

void PluginTitle::flyToBag(RewardItem* reward, FirstArrival onFirstArrival, Done onDone) {
    fly(BAG, reward, std::move(onFirstArrival), std::move(onDone));
}

// Counts below 5 fly one icon each, 5 to 59 fly 5, and 60 to 99 fly a tenth, so 75 gives 7. From
// 100 on the number is fixed.
int PluginTitle::iconsForCount(int count) {
    if (count < 5) return count;
    if (count < 60) return 5;
    if (count < 100) return count / 10;
    return MOST_ICONS;
}

void PluginTitle::fly(const Flight& flight, RewardItem* reward, FirstArrival onFirstArrival, Done onDone) {
    (this->*flight.open)();
    // The counter has already been opened by now; a null reward does no more than that, and
    // neither callback runs.
    if (!reward) return;
    const int icons = flight.byCount ? iconsForCount(reward->getCount()) : 1;
    if (icons < 0) return;
    const Item* item = itemOf(reward->getKind());
    qz::UIBase* target = element(flight.target);
    if (!item || !target) {
        eng::logWarn("a reward of kind %d cannot fly: %s %s", reward->getKind(),
                     item ? "no element" : "no item of that id", item ? flight.target : "");
        // An onDone of 0 tells the caller that nothing flew, as a completed flight reports 1 or
        // more.
        if (onDone) onDone(0);
        return;
    }
    // The reward's origin is expressed in the target's own space, because the icons become
    // children of the target and fly to its (0, 0).
    const eng::Vec2 start = target->convertToNodeSpace(reward->convertToWorldSpace(eng::Vec2(0, 0)));
    reward->setVisible(false);
    if (icons == 0) {
        if (onDone) onDone(0);
        return;
    }
    for (int i = 0; i < icons; ++i) launch(flight, *item, target, start, i, icons, onFirstArrival, onDone);
}

// An icon that has no animation still flies as an empty node, so the arrivals come on time.
void PluginTitle::launch(const Flight& flight, const Item& item, qz::UIBase* target, const eng::Vec2& start,
                         int index, int icons, const FirstArrival& onFirstArrival, const Done& onDone) {
    eng::Node* icon = qz::AniPlayer::create(item.icon);
    if (!icon) icon = eng::Node::create();
    icon->setScale(ICON_SCALE);
    icon->setPosition(start);
    target->addChild(icon);
    addEffect(icon, item.thirdText, -1);

    // Both control points of the curve are this one, halfway across at the flight's fixed height.
    // A coin starting at (200, -400) bends through a control point of (100, -100).
    const eng::Vec2 control(start.x / 2, flight.controlHeight);
    std::vector<eng::FiniteTimeAction*> steps;
    // Icons that fly by count leave one after another, the first after one gap and the third after
    // three. A single life or bag icon leaves at once.
    if (flight.byCount) steps.push_back(eng::DelayTime::create(ICON_GAP_SECONDS * (index + 1)));
    // Shrinking and flying run together, and the arrival waits for the longer of the two.
    steps.push_back(eng::Spawn::create(
        {eng::ScaleTo::create(SHRINK_SECONDS, SHRINK_SCALE),
         eng::EaseSineInOut::create(eng::BezierTo::create(FLIGHT_SECONDS, {control, control, eng::Vec2(0, 0)}))}));
    const bool first = index == 0;
    const bool last = index == icons - 1;
    const Item* arrived = &item;
    // The flight is held by reference because it is one of the static constants; the callbacks are
    // copied, since the parameters are gone by the time the icon lands.
    steps.push_back(eng::CallFunc::create([this, &flight, arrived, target, first, last, onFirstArrival, onDone] {
        arrive(flight, *arrived, target, first, last, onFirstArrival, onDone);
    }));
    // Comes after the arrival call, so the icon stays in place until its arrival has been handled.
    steps.push_back(eng::RemoveSelf::create());
    icon->runAction(eng::Sequence::create(steps));
}

void PluginTitle::arrive(const Flight& flight, const Item& item, qz::UIBase* target, bool first, bool last,
                         const FirstArrival& onFirstArrival, const Done& onDone) {
    addEffect(target, item.*flight.arrivalEffect, 1);
    // A lone icon is both first and last, so onFirstArrival always comes before onDone.
    if (first && onFirstArrival) onFirstArrival();
    // Counts finished flights and not icons, and only those that have an onDone.
    if (last && onDone) onDone(++_arrivals);
    qz::SoundManager::getInstance()->playSound(ARRIVAL_SOUND, false, 1.0f);
}

}  // namespace zub
