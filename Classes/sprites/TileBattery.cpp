#include "sprites/TileBattery.h"

#include <string>

#include "board/GameBoardLogic.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ParticleGroup.h"

void TileBattery::initialize() {
    spineNames.emplace(Animation::State::stand, "counting_bomb");
    skinName = numberedName("item%d", property.color);
    localZOrderOffset = 5;
    if (property.params.empty()) property.params.push_back(0);
}

bool TileBattery::hasSlot() const {
    return spine && spine->findSlot(DEFAULT_SLOT_NAME);
}

bool TileBattery::initLabel() {
    shownCount = getCount();
    const std::string text = std::to_string(shownCount);
    countLabel = eng::Label::createWithBMFont("fonts/gamefront.fnt", text, eng::TextHAlignment::LEFT, 0, eng::Vec2());
    if (!countLabel) countLabel = eng::Label::createWithSystemFont(text, "", 20);
    label = countLabel;
    if (hasSlot()) {
        // On the slot the number moves with the skeleton.
        countLabel->setScale(0.5f);
        spine->addSlotChild(DEFAULT_SLOT_NAME, countLabel);
    } else {
        countLabel->setAnchorPoint(eng::Vec2(1, 0));
        addChild(countLabel);
    }
    return true;
}

void TileBattery::layout() {
    if (!hasSlot() && countLabel) countLabel->setPosition(getContentSize().width, 0);
}

void TileBattery::setLevel(int n) {
    property.params[0] = n;
    shownCount = n;
    if (countLabel) countLabel->setString(std::to_string(n));
}

void TileBattery::lowerCount(int by) {
    property.params[0] -= by;
}

int TileBattery::energyOf(const GameBoardLogic* logic) const {
    return logic ? logic->chargeBombEnergy : getCount();
}

void TileBattery::update(float dt) {
    if (shownCount == getCount()) {
        if (animations.empty()) unscheduleUpdate();
        return;
    }
    if (countTimer < LABEL_STEP) {
        countTimer += dt;
        return;
    }
    countTimer = 0.0f;
    shownCount += shownCount > getCount() ? -1 : 1;
    if (countLabel) countLabel->setString(std::to_string(shownCount));
}

bool TileBattery::mergeAnimation(const Animation& request) {
    if (animations.empty() || request.state != Animation::State::broken ||
        animations.back().state != Animation::State::broken)
        return false;
    flyChargeParticle(request.logic, request.coord2);
    Animation& last = animations.back();
    if (&last != &animations.front()) {
        // A request still waiting takes the charges on when it plays.
        last.merge(request);
        return true;
    }
    lowerCount(request.times);
    last.merge(request);
    last.times = 0;
    return true;
}

void TileBattery::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    switch (front->state) {
    case Animation::State::bomb:
        playBomb();
        break;
    case Animation::State::recover:
        if (!spine || !spine->findAnimation("dead_01") || !playOnce(0, "dead_01", [this] {
                setLevel(energyOf(animations.empty() ? nullptr : animations.front().logic));
                playAnimation();
            }))
            delayPlayAnimation(0.2f);
        break;
    case Animation::State::broken:
        playCharge(*front);
        break;
    default:
        completeUnplayed(*front);
        break;
    }
}

void TileBattery::playBomb() {
    GameBoardLogic* logic = animations.front().logic;
    bool looks = playOnce(0, "show_02", [this, logic] {
        if (!spine->findAnimation("dead_01")) setLevel(energyOf(logic));
        playAnimation();
    });
    if (!looks) {
        setLevel(energyOf(logic));
        delayPlayAnimation(0.0f);
        return;
    }
    spine->setAnimation(1, "effect_01", false);
    spine->setEventNameListener([this](skel::TrackEntry*, const std::string& name) {
        if (name == "boom") performLater([this] { reportFront(); });
    });
}

void TileBattery::playCharge(Animation& front) {
    lowerCount(1 + front.times);
    front.times = 0;
    scheduleUpdate();
    if (!playOnce(0, "show_01", [this] { playAnimation(); })) delayPlayAnimation(0.2f);
    flyChargeParticle(front.logic, front.coord2);
}

void TileBattery::standAnimation() {
    if (!spine) return;
    if (spine->findAnimation("stand"))
        spine->setAnimation(0, "stand", true);
    else if (finishedState == Animation::State::bomb)
        spine->setAnimation(0, "stand_02", false);
    else
        spine->setAnimation(0, "stand_01", true);
}

void TileBattery::flyChargeParticle(GameBoardLogic* logic, const IntCoord& c) {
    GameBoardView* view = logic ? logic->view : nullptr;
    if (c.isnpos() || !view) return;
    qz::ParticleGroup* group = addParticleEffect("blq_cnzd", getParent(), 39, nullptr, true);
    if (!group) return;
    const eng::Vec2 from = view->getGameItemPosInView(c);
    group->setPosition(from);
    group->runAction(eng::Sequence::create(
        {bezierTo(0.6f, from, getPosition(), 45.0f, true), eng::DelayTime::create(0.4f), eng::RemoveSelf::create()}));
}
