/*
 * Shows the icon and count of one or two rewards and, on the collect tap, flies icons along curves
 * to their landing points before a timer closes the pop-up. Both init methods for items end in
 * armCollect, whose tap handler calls flyEx; flyEx picks the currency burst or the single flight
 * and raises _flyTime, which the handler reads straight afterwards to time the close. fly and
 * flyMapIcon are separate entrances that close the form themselves, and fly needs the item kept by
 * initWithItem. Positions are in the tip's own space, except in flyMapIcon, whose icon is a child
 * of the running scene.
 */
#include "app/UIFormItemTip.h"

#include <algorithm>

#include "app/Tools.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "player/GameData.h"
#include "player/RD7sign.h"
#include "player/RDItemData.h"
#include "worldmap/GoldButtonGroup.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace zub {

namespace {

// The two item ids treated as currencies: they fly as a burst of icons to the counters, while any
// other id flies as one icon to "or11".
constexpr int PRIMARY = 0;
constexpr int SECONDARY = 1;

// An empty name gives null without asking the manager, so an item may leave its effect texts
// blank.
qz::ParticleGroup* effect(const std::string& name) {
    return name.empty() ? nullptr : qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName(name);
}

// A group that cannot be made is passed over. The tag matters only to a caller that has to find
// the effect again, as flyMapIcon does.
void addEffect(eng::Node* parent, const std::string& name, const eng::Vec2& at, int z, int tag = -1) {
    if (qz::ParticleGroup* group = effect(name)) {
        group->setPosition(at);
        parent->addChild(group, z, tag);
    }
}

void playBagSound() {
    qz::SoundManager::getInstance()->playSound(UIFormItemTip::BAG_SOUND, false, 1.0f);
}

// Both control points of a single icon's curve: halfway across, 100 off the start on the side away
// from the target when it lies above.
eng::Vec2 singleControl(const eng::Vec2& start, const eng::Vec2& target, bool awayFromAbove) {
    // With the flag set, a start at y 200 and a target at y 500 give a control point at y 100, so
    // the icon dips before it climbs; a target at y 50 gives 300. Without the flag the result is
    // 300 for both.
    const float offset = awayFromAbove && target.y > start.y ? -100.0f : 100.0f;
    return eng::Vec2((start.x + target.x) / 2, start.y + offset);
}

}  // namespace

void UIFormItemTip::registerForm(const std::string& name) {
    qz::UIManager::getInstance()->registerUIFormCreateFunc(name, qz::CreateT<UIFormItemTip>::create);
}

UIFormItemTip* UIFormItemTip::popUp() {
    qz::UIManager* ui = qz::UIManager::getInstance();
    qz::UIBase* opened = ui->popUpFormByName(FORM, false);
    if (!opened) return nullptr;
    if (auto* tip = dynamic_cast<UIFormItemTip*>(opened)) return tip;
    const auto& elements = opened->getElements();
    // The emptiness test has to come first, because front() on an empty vector is undefined.
    return elements.empty() ? nullptr : dynamic_cast<UIFormItemTip*>(elements.front());
}

bool UIFormItemTip::initWith(const qz::CustomControlCreateFuncParameters& parameters) {
    if (!qz::UICustomBase::initWith(parameters)) return false;
    _currencyAnchor = element("or23");
    GoldButtonGroup* counters = GoldButtonGroup::create();
    // Both are needed: without "or23" there is nowhere to hang the counters. The form still opens
    // then, and getCounterGroup returns null.
    if (counters && _currencyAnchor) {
        _counters = counters;
        _currencyAnchor->addChild(counters);
        qz::UIManager* ui = qz::UIManager::getInstance();
        // These two handlers capture the counter group itself, so they count on it staying a child
        // of the anchor while they are registered.
        ui->registerUIRefreshFunctionWithName(DIAMOND_EVENT, this, [counters] { counters->refreshDiamond(); });
        ui->registerUIRefreshFunctionWithName(COIN_EVENT, this, [counters] { counters->refreshCoin(); });
    }
    return true;
}

// Goes through world space because the control may be nested at any depth. A missing control gives
// (0, 0), so a flight then starts or ends at the tip's own corner instead of failing.
eng::Vec2 UIFormItemTip::origin(qz::UIBase* found) const {
    return found ? convertToNodeSpace(found->convertToWorldSpace(eng::Vec2(0, 0))) : eng::Vec2(0, 0);
}

eng::Vec2 UIFormItemTip::flyTarget(const Item& item) const {
    if (item.id == PRIMARY) return origin(_currencyAnchor);
    // The secondary currency lands 30 across and 80 down from the anchor's origin. The offset is
    // given in the anchor's space and converted as a point, so any scale on the anchor applies to
    // it as well.
    if (item.id == SECONDARY)
        return _currencyAnchor ? convertToNodeSpace(_currencyAnchor->convertToWorldSpace(eng::Vec2(30, -80)))
                               : eng::Vec2(0, 0);
    return origin(element("or11"));
}

// Holder and label are independent: with a null item or a missing holder the count is still
// written, 5 as "x5".
void UIFormItemTip::showReward(const Item* item, int count, const char* holder, const char* label) {
    if (qz::UIBase* place = element(holder))
        if (item)
            if (qz::AniPlayer* icon = qz::AniPlayer::create(item->icon)) place->addChild(icon);
    if (auto* text = dynamic_cast<qz::UILabelBase*>(element(label))) text->setString("x" + std::to_string(count));
}

void UIFormItemTip::initWithItem(const Item* item, int count, std::function<void()> collected) {
    // Kept for fly(), which takes no item of its own; initWithItemEx does not set it. The pointer
    // is not owned, and the tap handler holds it too, so the item has to outlive the tip.
    _item = item;
    if (qz::UIBase* group = element("or4")) group->setVisible(true);
    showReward(item, count, "tb2", "tb3");
    armCollect({"tb3"}, [this, item, count] { flyEx(item, "tb2", count); }, true, std::move(collected));
}

void UIFormItemTip::initWithItemEx(const std::vector<SignReward>& rewards, TipFlag) {
    if (rewards.size() == 1) {
        if (qz::UIBase* group = element("or4")) group->setVisible(true);
        // Copied because the handler runs at the tap, when the caller's vector may be gone. The
        // item it points to is still shared.
        const SignReward only = rewards[0];
        showReward(only.item, only.count, "tb2", "tb3");
        armCollect({"tb3"}, [this, only] { flyEx(only.item, "tb2", only.count); }, false, nullptr);
    } else if (rewards.size() == 2) {
        if (qz::UIBase* group = element("or13")) group->setVisible(true);
        const SignReward first = rewards[0];
        const SignReward second = rewards[1];
        showReward(first.item, first.count, "tb8", "tb9");
        showReward(second.item, second.count, "tb10", "tb11");
        armCollect(
            {"tb9", "tb11"},
            [this, first, second] {
                // Both flights start together and the longer one sets the close: a currency with 5
                // icons gives 1.8 + 0.5 = 2.3 seconds and a single icon 1.0, so _flyTime ends at
                // 2.3.
                flyEx(first.item, "tb8", first.count);
                flyEx(second.item, "tb10", second.count);
            },
            false, nullptr);
    }
}

// The single item's collected callback comes half a second before the close; rewards close at
// the fly time.
void UIFormItemTip::armCollect(std::vector<std::string> labels, std::function<void()> flights, bool withCallback,
                               std::function<void()> collected) {
    // Without "bt2" nothing is armed: no flight, no callback and no timed close.
    auto* button = findChildByName<qz::UIButton>(getUIFormName(), "bt2");
    if (!button) return;
    button->setTouchEndCallback([this, labels, flights, withCallback, collected](qz::UIBase* tapped) {
        tapped->setVisible(false);
        for (const std::string& label : labels)
            if (qz::UIBase* shown = element(label)) shown->setVisible(false);
        // Has to run before the steps are built, since the flights raise _flyTime. Read earlier,
        // it would still be 0 on the first tap and the form would close at once.
        flights();
        std::vector<eng::FiniteTimeAction*> steps;
        if (withCallback) {
            // For a single icon _flyTime is 1.0, so the callback comes at 0.5 and the close at
            // 1.0. For a null item it stays 0; the clamp keeps the first delay from going
            // negative, and the close follows after 0.5.
            steps.push_back(eng::DelayTime::create(std::max(0.0f, _flyTime - CALLBACK_LEAD_SECONDS)));
            // Calling an empty std::function throws, so the step is left out when there is no
            // callback.
            if (collected) steps.push_back(eng::CallFunc::create(collected));
            steps.push_back(eng::DelayTime::create(CALLBACK_LEAD_SECONDS));
        } else {
            steps.push_back(eng::DelayTime::create(_flyTime));
        }
        steps.push_back(eng::CallFunc::create([this] { close(); }));
        runAction(eng::Sequence::create(steps));
    });
}

// Goes by the fixed form name, not by this object or the name its creator was filed under.
void UIFormItemTip::close() {
    qz::UIManager::getInstance()->removePopUpFormByName(FORM);
}

void UIFormItemTip::flyEx(const Item* item, const std::string& startElement, int count) {
    // Leaves _flyTime as it was, so a null item adds nothing to the wait.
    if (!item) return;
    const eng::Vec2 start = origin(element(startElement));
    const eng::Vec2 target = flyTarget(*item);
    if (item->id == PRIMARY || item->id == SECONDARY) {
        flyCurrency(*item, start, target, count);
        return;
    }
    // The flag is false here, so the curve rises 100 above the start even when the target lies
    // above; fly() passes true and dips instead.
    flySingle(*item, start, target, singleControl(start, target, false).y);
    // Raised, not assigned, so the shorter flight of a pair cannot bring the close forward.
    _flyTime = std::max(_flyTime, SINGLE_FLY_SECONDS);
}

void UIFormItemTip::flyCurrency(const Item& item, const eng::Vec2& start, const eng::Vec2& target, int count) {
    // A count of 3 flies 3 icons, 250 flies 10, and zero or less flies none. The label still shows
    // the full count.
    const int icons = std::clamp(count, 0, MOST_CURRENCY_ICONS);
    // The delayed launches hold this pointer, not a copy, so the item has to live until the last
    // of them, 0.9 seconds on for ten icons.
    const Item* flown = &item;
    for (int i = 0; i < icons; ++i)
        runAction(eng::Sequence::create({eng::DelayTime::create(ICON_GAP_SECONDS * i),
                                         eng::CallFunc::create([this, flown, start, target, i] {
                                             launchCurrency(*flown, start, target, i);
                                         })}));
    // Ten icons give 1.8 + 0.1 * 10 = 2.8 seconds; with no icons it is still 1.8.
    _flyTime = std::max(_flyTime, CURRENCY_FLY_SECONDS + ICON_GAP_SECONDS * icons);
}

// An icon whose animation does not load is left out.
void UIFormItemTip::launchCurrency(const Item& item, const eng::Vec2& start, const eng::Vec2& target, int index) {
    qz::AniPlayer* icon = nullptr;
    if (item.id == PRIMARY) {
        icon = qz::AniPlayer::create(DIAMOND_ANIMATION_FILE, DIAMOND_ANIMATION, 0, true, qz::ANI_PLAY, qz::ANI_FORWARD);
        if (icon && icon->getPlayer()) icon->getPlayer()->setPlayState(qz::ANI_PLAY, true);
    } else {
        icon = qz::AniPlayer::create(item.icon);
    }
    if (!icon) return;
    icon->setPosition(start);
    // Later icons lie over earlier ones, from 1000 up to 1009, and all of them above the arrival
    // effect at 900.
    addChild(icon, ICON_Z + index);
    addEffect(icon, item.thirdText, eng::Vec2(0, 0), -1);
    // From (100, 200) to (500, 800) the control points are (800, -50) and (0, 550): the icon first
    // swings down and past the target's side, then back across and up to it.
    const eng::BezierConfig curve{eng::Vec2(target.x + 300, start.y - 250), eng::Vec2(start.x - 100, start.y + 350),
                                  target};
    // Copied so that the arrival step, which runs after the flight, does not have to read the
    // item.
    const std::string arrival = item.fourthText;
    icon->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::BezierTo::create(CURRENCY_FLY_SECONDS, curve),
                             eng::Sequence::create({eng::ScaleTo::create(1.0f, 1.2f), eng::ScaleTo::create(1.0f, 1.0f)})}),
         eng::CallFunc::create([this, arrival, target] {
             playBagSound();
             addEffect(this, arrival, target, ARRIVAL_Z);
         }),
         eng::RemoveSelf::create()}));
}

// Takes the height of the curve from the caller, because flyEx and fly choose it differently, and
// works out the halfway x itself. The easing slows the icon towards the target, and it removes
// itself at the end, so no pointer to it is kept.
void UIFormItemTip::flySingle(const Item& item, const eng::Vec2& start, const eng::Vec2& target, float controlY) {
    qz::AniPlayer* icon = qz::AniPlayer::create(item.icon);
    if (!icon) return;
    icon->setPosition(start);
    addChild(icon, ICON_Z);
    addEffect(icon, item.thirdText, eng::Vec2(0, 0), -1);
    const eng::Vec2 control((start.x + target.x) / 2, controlY);
    icon->runAction(eng::Sequence::create(
        {eng::Spawn::create({eng::EaseSineOut::create(eng::BezierTo::create(SINGLE_FLY_SECONDS, {control, control, target})),
                             eng::ScaleTo::create(SINGLE_FLY_SECONDS, 0.5f)}),
         eng::CallFunc::create(playBagSound), eng::RemoveSelf::create()}));
}

// The tip closes when the icon lands, and at that time too when the icon's animation does not load.
void UIFormItemTip::fly() {
    // Without an item from initWithItem this neither flies nor closes anything.
    if (!_item) return;
    const eng::Vec2 start = origin(element("tb2"));
    const eng::Vec2 target = flyTarget(*_item);
    flySingle(*_item, start, target, singleControl(start, target, true).y);
    // Timed by the constant alone: _flyTime is neither read nor raised, so getFlyTime does not
    // reflect this flight.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(SINGLE_FLY_SECONDS), eng::CallFunc::create([this] { close(); })}));
}

void UIFormItemTip::flyMapIcon(MapSaleProductType type, const std::string& mapElement) {
    auto* map = dynamic_cast<qz::UIBase*>(GameData::getInstance()->mapForm);
    qz::UIBase* place = map ? map->findChildByName("map", mapElement) : nullptr;
    eng::Scene* stage = eng::Director::getInstance()->getRunningScene();
    // Checked before anything on the form is touched, so a failed lookup leaves the tip open with
    // its button as it was.
    if (!place || !stage) {
        eng::logWarn("the sale icon has no map element \"%s\" to fly to", mapElement.c_str());
        return;
    }
    MapBtGroup* icon = MapBtGroup::create(type, true, true);
    if (!icon) return;
    qz::UIBase* from = element("tb2");
    // Both ends are converted to the scene's space, the space of the icon's parent. Without "tb2"
    // the icon starts from the tip's own origin.
    const eng::Vec2 start = stage->convertToNodeSpace((from ? from : this)->convertToWorldSpace(eng::Vec2(0, 0)));
    const eng::Vec2 target = stage->convertToNodeSpace(place->convertToWorldSpace(eng::Vec2(0, 0)));
    icon->setPosition(start);
    // Being the scene's child and not the tip's, the icon can finish its sequence after the tip
    // has been removed near the end of it.
    stage->addChild(icon, MAP_ICON_Z);
    // From here the flight closes the form, so the collect button is put out of reach and cannot
    // start a second close.
    if (auto* button = findChildByName<qz::UIButton>(getUIFormName(), "bt2")) {
        button->setVisible(false);
        button->setEnableUserTouch(false);
    }
    const eng::Vec2 control = singleControl(start, target, true);
    Tools::doDelayAction(
        this, 1.0f, [icon] { addEffect(icon, MAP_ICON_EFFECT, eng::Vec2(0, 0), -1, MAP_ICON_EFFECT_TAG); }, 2.0f,
        [icon, control, target] {
            // The glow added in the first step is found by its tag, as no pointer to it was kept.
            icon->removeChildByTag(MAP_ICON_EFFECT_TAG, true);
            icon->runAction(eng::Sequence::create(
                {eng::Spawn::create({eng::EaseSineOut::create(eng::BezierTo::create(1.0f, {control, control, target})),
                                     eng::ScaleTo::create(1.0f, 1.2f)}),
                 eng::FadeOut::create(0.2f),
                 eng::Spawn::create({eng::FadeIn::create(0.2f), eng::ScaleTo::create(0.2f, 1.0f)}),
                 eng::CallFunc::create([] {
                     // The form goes first, then the sale refresh is sent while the flying icon is
                     // still in the scene; the icon removes itself in the next step. Nothing is
                     // captured, so this does not depend on the tip.
                     qz::UIManager* ui = qz::UIManager::getInstance();
                     ui->removePopUpFormByName(FORM);
                     ui->callUIRefreshFunctionsWithName(SALE_PRODUCTS_EVENT, true);
                 }),
                 eng::RemoveSelf::create()}));
        });
}

void UIFormItemTip::setTipOnExit(std::function<void()> callback) {
    setOnExitCallback(std::move(callback));
}

}  // namespace zub
