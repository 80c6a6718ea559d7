/*
 * Runs the chosen skin's skill: its figure, its energy bar and its button. initChangeSkinUI builds
 * the pieces, then broken tiles send sparks that each add one point of energy when they land, and
 * a scheduled update lets the bar glide after the real value. A full bar lights the click effect
 * and lets useSkill start the booster; usePropCallBack empties the bar once the booster is used.
 * resetSkinProgress takes everything down and has to run before the pieces are built again,
 * because building overwrites the stored pointers.
 */
#include "screens/UIFormGame.h"

#include <algorithm>
#include <array>
#include <random>

#include "app/UIFormItemUse.h"
#include "board/GameBoardEvent.h"
#include "board/GameBoardLogic.h"
#include "board/Level.h"
#include "board/LevelManager.h"
#include "engine/actions/Actions.h"
#include "player/ChangeSkinManager.h"
#include "player/Prop.h"
#include "player/RDPropData.h"
#include "player/RunDataManager.h"
#include "screens/HudBody.h"
#include "screens/InteractionFlags.h"
#include "screens/LevelFormSteps.h"
#include "sprites/TileSprite.h"
#include "view/GameBoardView.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/ui/controls/UIButton.h"
#include "zubCore/ui/controls/UILabelTTF.h"
#include "zubCore/ui/controls/UIProgressBar.h"

namespace zub {

namespace {

constexpr int SKIN_Z = 50000;
constexpr int SKILL_BASE_Z = 30000;
constexpr int SKILL_BAR_Z = 40000;
constexpr int SPARK_Z = 45000;
constexpr int CLICK_Z = 60000;
constexpr int SKIN_ACTION = 239;
constexpr float SPARK_TIME = 1.27f;
constexpr float CLICK_FADE = 0.5f;
constexpr float SKIN_BUTTON_DELAY = 2.0f;
constexpr float TUTORIAL_ENERGY_DELAY = 1.0f;
constexpr const char* BAR_UPDATE = "skinBarUpdate";
// The use ways of a skin's skill.
constexpr int THROUGH_ITEM_USE = 0;
constexpr int AT_ONCE = 1;

// What a skin's current level gives its skill: the table's columns 2, 4 and 3.
struct SkillRow {
    // Points of energy that fill the bar; buildSkillBar makes no bar for 0 or less.
    int goal = 0;
    // Either THROUGH_ITEM_USE or AT_ONCE; useSkill starts nothing for other values.
    int useWay = 0;
    int prop = 0;
};

bool isSkinTutorialLevel(int level) {
    // The top level moves on once the level is won, so a later replay of it no longer counts as
    // the tutorial.
    return level == UIFormGame::SKILL_TUTORIAL_LEVEL && levelforms::topLevel() == UIFormGame::SKILL_TUTORIAL_LEVEL;
}

// The row of the skin in use at its current level; false without the skin's record or that row.
bool skillRowOf(const ChangeSkinManager* skins, SkillRow& row) {
    const SkinType* skin = skins->getDataBySkinIndex(skins->chosenSkin);
    auto state = skins->states.find(skins->chosenSkin);
    if (!skin || state == skins->states.end()) return false;
    // Levels count from 1 and rows from 0: level 3 reads row 2, and level 0 gives -1 and is
    // refused.
    const long at = static_cast<long>(state->second.level) - 1;
    if (at < 0 || at >= static_cast<long>(skin->levels.size())) return false;
    const SkinLevelType& level = skin->levels[static_cast<size_t>(at)];
    row = {level.secondNumber, level.fourthNumber, level.skillPropId};
    return true;
}

const Prop* boosterOf(int levelNumber, int prop) {
    Level* level = LevelManager::getInstance()->get(levelNumber);
    const auto* table = RunDataManager::getInstance()->find<RDPropData>();
    // Props are looked up by the level's mode, so the same number can give a different record in
    // another mode. Null when the level, the table or the prop is missing.
    return level && table ? table->getProp(level->modeName, prop) : nullptr;
}

// The looped animation is queued on the same track, so it starts when the first one ends.
void playThenLoop(qz::Spine* spine, const std::string& once, const std::string& looped) {
    spine->setAnimation(0, once, false);
    spine->addAnimation(0, looped, true);
}

void fade(eng::Node* node, eng::FiniteTimeAction* action) {
    // Stops a fade still running, or a fade in and a fade out would both work on the opacity.
    node->stopAllActions();
    node->runAction(action);
}

eng::FiniteTimeAction* call(const std::function<void()>& f) {
    return eng::CallFunc::create(f);
}

}  // namespace

// ---- building ----

void UIFormGame::initChangeSkinUI() {
    ChangeSkinManager* skins = ChangeSkinManager::getInstance();
    // The tutorial level shows the skill before the skin system is unlocked.
    if (!skins->skinSystemUnlocked && !isSkinTutorialLevel(_level)) return;
    SkillRow row;
    // Row and booster are both checked before anything is built, so a missing record leaves no
    // half-built skill.
    if (!skillRowOf(skins, row)) return;
    const Prop* prop = boosterOf(_level, row.prop);
    if (!prop) return;
    if (!skins->firstShowDone && _level > SKILL_TUTORIAL_LEVEL) skins->setHasFirstShowSkin(true);
    // The skin's record cannot be null here: skillRowOf has already found it for the same chosen
    // skin.
    buildSkinLooks(skins->getDataBySkinIndex(skins->chosenSkin)->skinName, prop);
    buildSkillButton(row.prop, row.useWay);
    buildSkillBar(row.goal);
    buildSkinButton();
    // This method runs at each opening, but the listener stays registered for the form's life. A
    // second one would send two sparks for one broken piece.
    if (!_sparkListenerRegistered) {
        _sparkListenerRegistered = true;
        GameBoardEvent::regist(this, GameBoardEvent::EVENT_ITEM_BROKEN,
                               [this](GameBoardEvent* e) { onItemBroken(e); });
    }
    schedule([this](float dt) { skinBarUpdate(dt); }, BAR_UPDATE);
    if (isSkinTutorialLevel(_level) && !skins->skillTaught) {
        // Read after buildSkillBar, which sets the goal. The tutorial starts three points short of
        // full: a goal of 30 gets 27. With no bar, or a goal of 3 or less, addEnergyNum does
        // nothing.
        const int points = _energyGoal - 3;
        runAction(eng::Sequence::create(
            {eng::DelayTime::create(TUTORIAL_ENERGY_DELAY), call([this, points] { addEnergyNum(points); })}));
    }
}

void UIFormGame::buildSkinLooks(const std::string& skinName, const Prop* prop) {
    // Each piece hangs on a placeholder of the layout. Without it that piece is left out, and its
    // pointer stays null for the later checks.
    if (qz::UIBase* place = element("or56")) {
        _skinSpine = qz::Spine::create("skins");
        if (_skinSpine) {
            playThenLoop(_skinSpine, "show_01", "stand_01");
            _skinSpine->setSkin(skinName);
            levelforms::runGameAction(_skinSpine, SKIN_ACTION);
            _skinSpine->setPosition(convertToNodeSpace(place->getWorldPosition()));
            addChild(_skinSpine, SKIN_Z);
        }
    }
    qz::UIBase* base = element("or57");
    if (!base) return;
    _skillBaseSpine = qz::Spine::create("skill_bottom");
    if (!_skillBaseSpine) return;
    playThenLoop(_skillBaseSpine, "show_01", "stand_01");
    _skillBaseSpine->setPosition(convertToNodeSpace(base->getWorldPosition()));
    addChild(_skillBaseSpine, SKILL_BASE_Z);
    // The icon sits in a slot of the base's skeleton, so it moves with the base and is removed
    // with it.
    if (qz::AniPlayer* icon = qz::AniPlayer::create(prop->icon))
        _skillBaseSpine->addSlotChild("chacao", icon);
}

void UIFormGame::buildSkillButton(int prop, int useWay) {
    // The prop and its use way are fixed in the callback, so a change of skin or skin level takes
    // effect when the button is built again.
    if (auto* button = findChildByName<qz::UIButton>(FORM_NAME, "bt5"))
        button->setTouchEndCallback([this, prop, useWay](qz::UIBase*) { useSkill(prop, useWay); });
    if (_boardView) InteractionFlags::forSkinSkill(_boardView->getInteractionController(), prop);
}

// A goal of 0 or below would fill the bar by nothing: no bar then, as when its layout is missing.
void UIFormGame::buildSkillBar(int goal) {
    if (goal <= 0) return;
    qz::UIBase* control = HudBody::build(HudBody::BATTLE_UI, "or62");
    if (!control) return;
    _skillBarControl = control;
    _skillBar = HudBody::find<qz::UIProgressBar>(control, HudBody::BATTLE_UI, "or59");
    // Goal and threshold are set only along with a bar. For a goal of 150 the step is 2 and the
    // threshold 120; goals below 60 use a step of 1, as the division would give 0.
    if (_skillBar) {
        _energyGoal = goal;
        _barStep = goal < 60 ? 1 : goal / 60;
        _energyThreshold = static_cast<int>(goal * 0.8);
    }
    _skillLabel = HudBody::find<qz::UILabelTTF>(control, HudBody::BATTLE_UI, "tb11");
    if (_skillLabel) _skillLabel->setString("0%");
    control->setPosition(convertToNodeSpace(skillBarPoint()));
    addChild(control, SKILL_BAR_Z);
}

void UIFormGame::buildSkinButton() {
    auto* button = findChildByName<qz::UIButton>(FORM_NAME, "bt6");
    if (!button) return;
    // Taps are held off until the delay has passed.
    button->setEnableUserTouch(false);
    button->runAction(eng::Sequence::create(
        {eng::DelayTime::create(SKIN_BUTTON_DELAY), call([button] { button->setEnableUserTouch(true); })}));
    button->setTouchEndCallback([this, button](qz::UIBase*) {
        // From the threshold on the figure stands in another pose, and the end of this touch
        // animation would put it back to stand_01.
        if (_energy >= _energyThreshold || !_skinSpine) return;
        // Untouchable until the animation completes, so quick taps cannot restart it.
        button->setEnableUserTouch(false);
        _skinSpine->setAnimation(0, "touch_01", false);
        qz::Spine* skin = _skinSpine;
        skin->setCompleteListener([](skel::TrackEntry*) {},
                                  [skin, button](skel::TrackEntry*) {
                                      button->setEnableUserTouch(true);
                                      skin->setAnimation(0, "stand_01", true);
                                      skin->setCompleteListener(nullptr, nullptr);
                                  });
    });
}

// Where the sparks land and the bar stands: below the skill base's centre by half its height.
eng::Vec2 UIFormGame::skillBarPoint() const {
    // The result is in world coordinates, and callers convert it to the form's space. A base at
    // (100, 90) with a height of 60 gives (100, 60).
    qz::UIBase* base = element("or57");
    if (!base) return eng::Vec2();
    return base->getWorldPosition() - eng::Vec2(0, base->getContentSize().height / 2);
}

// ---- energy ----

void UIFormGame::onItemBroken(GameBoardEvent* event) {
    // The first item and the first position stand for the whole event, so one event sends at most
    // one spark however many pieces it lists.
    if (event->items.empty() || event->positions.empty()) return;
    const TileConst kind = event->items.front().first;
    if (kind != Tile::Animal && kind != Tile::Crystal) return;
    // Pieces broken by a booster do not charge.
    if (!_logic || _logic->propInUse || _energy >= _energyGoal) return;
    sendSpark(event->positions.front());
}

// The spark flies on a carrier of its own, so the energy arrives whether or not its particles
// load and however short they live.
void UIFormGame::sendSpark(const eng::Vec2& from) {
    std::mt19937& looks = TileSprite::looksRandom();
    const float m = static_cast<float>(std::uniform_int_distribution<int>(100, 250)(looks));
    const bool a = std::uniform_int_distribution<int>(0, 1)(looks) == 1;
    const bool b = std::uniform_int_distribution<int>(0, 1)(looks) == 1;
    const eng::Vec2 start = convertToNodeSpace(from);
    const eng::Vec2 end = convertToNodeSpace(skillBarPoint());
    // The path bends through a point beside the middle: from (100, 800) to (300, 200), with 150 to
    // the right and 100 up, it is (350, 600). Both control points of the curve are this one.
    const eng::Vec2 control((start.x + end.x) / 2 + (a ? m : -m),
                            (start.y + end.y) / 2 + (b ? -100.0f : 100.0f));
    eng::Node* spark = eng::Node::create();
    if (qz::ParticleGroup* glow =
            qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName("holm_charge"))
        spark->addChild(glow);
    spark->setPosition(start);
    eng::BezierConfig path{control, control, end};
    // The order matters: the point is added on landing, and the carrier removes itself last.
    spark->runAction(eng::Sequence::create(
        {eng::EaseCurveAction::create(eng::EaseCurve::QuarticOut, eng::BezierTo::create(SPARK_TIME, path)),
         call([this] { addEnergyNum(1); }), eng::RemoveSelf::create()}));
    addChild(spark, SPARK_Z);
}

void UIFormGame::addEnergyNum(int points) {
    // Sparks still in flight when the bar fills or is taken down end here without effect.
    if (!_skillBar || _energy >= _energyGoal || points <= 0) return;
    _barGliding = false;
    const int before = _energy;
    // Points are capped at the goal before adding, which keeps the sum from overflowing on a huge
    // value.
    _energy = std::min(_energyGoal, _energy + std::min(points, _energyGoal));
    if (_energy < _energyGoal) {
        // The comparison with the old value makes the change happen once, on crossing the
        // threshold. A jump from below it straight to full skips this pose and goes to the full
        // one.
        if (before < _energyThreshold && _energy >= _energyThreshold) changeSkinState(0);
    } else {
        _charged = true;
        showTouchSpine();
        changeSkinState(1);
    }
    if (_skillLabel)
        _skillLabel->setString(
            std::to_string(static_cast<int>(static_cast<float>(_energy) / _energyGoal * 100)) + "%");
    _barGliding = true;
}

void UIFormGame::skinBarUpdate(float /*dt*/) {
    if (!_barGliding) return;
    // The shown value climbs by _barStep per update and can pass the real one by up to a step less
    // one. It never moves down here, so emptying the bar has to reset it directly.
    if (_shownEnergy >= _energy) {
        _barGliding = false;
        return;
    }
    _shownEnergy += _barStep;
    if (_skillBar)
        _skillBar->setPercent(static_cast<float>(_shownEnergy), static_cast<float>(_energyGoal), false);
}

// ---- looks ----

void UIFormGame::showTouchSpine() {
    // Serves both ways: it fades the effect in when the skill is ready and out when it is not, so
    // callers set _charged and _energy first.
    if (!_charged || _energy < _energyGoal) {
        if (_clickSpine) fade(_clickSpine, eng::FadeOut::create(CLICK_FADE));
        return;
    }
    // The effect is made once and then stays as a child, faded out between uses; the tag tells
    // that it already exists.
    if (!getChildByTag(CLICK_TAG)) {
        _clickSpine = qz::Spine::create("click");
        if (!_clickSpine) return;
        _clickSpine->setAnimation(0, "click", true);
        _clickSpine->setTag(CLICK_TAG);
        _clickSpine->setScale(0.65f);
        if (qz::UIBase* button = element("bt5"))
            _clickSpine->setPosition(convertToNodeSpace(button->getWorldPosition()));
        addChild(_clickSpine, CLICK_Z);
    }
    if (!_clickSpine) return;
    // Starts from clear each time, so the fade in is seen on a reused node too.
    _clickSpine->setOpacity(0);
    fade(_clickSpine, eng::FadeIn::create(CLICK_FADE));
}

void UIFormGame::changeSkinState(int change) {
    if (!_skinSpine || !_skillBaseSpine) return;
    // Change 0 plays dead_01 and then loops stand_02, 1 plays dead_02 and loops stand_03, and 2
    // plays dead_03 and wraps round to stand_01.
    const int looped = change + 2 > 3 ? 1 : change + 2;
    const std::string once = "dead_0" + std::to_string(change + 1);
    const std::string stand = "stand_0" + std::to_string(looped);
    for (qz::Spine* spine : {_skinSpine, _skillBaseSpine}) playThenLoop(spine, once, stand);
}

// ---- use ----

void UIFormGame::useSkill(int prop, int useWay) {
    // A tap while the skill is in use cancels it, so this comes before the readiness test.
    if (_skillInUse) {
        clearBlackBottom();
        _skillInUse = false;
        return;
    }
    // Needs a waiting board and a completely full bar; the threshold only changes the looks.
    if (!_skillBar || !_logic || !_logic->waiting || _energy != _energyGoal) return;
    _charged = false;
    showTouchSpine();
    // This way needs no aiming, so neither the form nor the mask is opened.
    if (useWay == AT_ONCE) {
        _skillInUse = true;
        if (_boardView) _boardView->showUseProp(prop);
        return;
    }
    if (useWay != THROUGH_ITEM_USE || !_boardView || !_boardView->showUseProp(prop)) return;
    _skillInUse = true;
    // A form that cannot open leaves the skill in use all the same: the mask still rises.
    if (qz::UIBase* itemUse = qz::UIManager::getInstance()->popUpFormByName(UIFormItemUse::FORM_NAME, false)) {
        // The opened form may be the item-use form itself or a wrapper that has it as its first
        // element.
        auto* filled = dynamic_cast<UIFormItemUse*>(itemUse);
        if (!filled && !itemUse->getElements().empty())
            filled = dynamic_cast<UIFormItemUse*>(itemUse->getElements().front());
        if (filled) filled->initWithProp(boosterOf(_level, prop), useWay);
        std::weak_ptr<qz::SelfWatcher> alive = getSelfWatcher();
        // Closed without using the booster, the skill keeps its charge; a used booster has
        // emptied the bar by then, and an empty bar is not charged.
        itemUse->setOnExitCallback([this, alive] {
            // The opened form can close after this one is gone.
            if (alive.expired()) return;
            _charged = _skillBar && _energy >= _energyGoal;
            showTouchSpine();
        });
    }
    drawBlackBottom(0);
}

void UIFormGame::usePropCallBack(int /*prop*/) {
    // Comes before the bar test, so the figure returns to its first pose even when there is no
    // bar.
    changeSkinState(2);
    if (!_skillBar) return;
    // Both values drop together; if only the real one did, skinBarUpdate would see nothing to
    // climb to and leave the bar as it was.
    _shownEnergy = 0;
    _energy = 0;
    _skillBar->setPercent(0.0f, static_cast<float>(_energyGoal), false);
    if (_skillLabel) _skillLabel->setString("0%");
    _charged = false;
    showTouchSpine();
}

std::array<eng::Node*, 4> UIFormGame::skinNodes() const {
    // Entries can be null when a piece was not built or the click effect has not been shown yet,
    // so users of the list have to allow for that.
    return {_clickSpine, _skinSpine, _skillBaseSpine, _skillBarControl};
}

void UIFormGame::resetSkinProgress() {
    _energy = 0;
    _shownEnergy = 0;
    _charged = false;
    _barGliding = false;
    _energyGoal = 0;
    _energyThreshold = 0;
    _barStep = 1;
    // Stopped before the nodes go, and initChangeSkinUI schedules it again. The broken-item
    // listener is left registered, which is why its flag is not cleared here.
    unschedule(BAR_UPDATE);
    for (eng::Node* node : skinNodes())
        if (node) node->removeFromParent();
    _clickSpine = nullptr;
    _skinSpine = nullptr;
    _skillBaseSpine = nullptr;
    _skillBarControl = nullptr;
    // The bar and its label were found inside the control and go with it, so they are only
    // forgotten here, not removed on their own.
    _skillBar = nullptr;
    _skillLabel = nullptr;
}

}  // namespace zub
