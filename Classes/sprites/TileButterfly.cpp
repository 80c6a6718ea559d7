#include "sprites/TileButterfly.h"

#include <cmath>
#include <string>

#include "board/GameBoardActionDataSet.h"
#include "board/GameBoardLogic.h"
#include "board/GamePlayConfig.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "resolve/ButterflyAimLogic.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

constexpr int FLIGHT_Z = 38;
constexpr float DEGREES = 57.29578f;
constexpr float TURN_TIME = 0.1f;

bool carriesLine(const GameBoardActionDataSet* action) {
    return action->value == Tile::Line || action->value == Tile::Column;
}

}  // namespace

void TileButterfly::initialize() {
    spineNames[Animation::State::stand] = "butterfly";
    particleNames[Animation::State::broken] = "hd_sm_dead";
    if (GamePlayConfig::BRANCH != 1) particleNames[Animation::State::broken] = numberedName("hd_0%d", property.color);
    skinName = numberedName("item_0%d", property.color);
}

void TileButterfly::updateSkin() {
    if (GamePlayConfig::BRANCH != 1) particleNames[Animation::State::broken] = numberedName("hd_0%d", property.color);
    if (!spine) return;
    skinName = numberedName("item_0%d", property.color);
    if (!spine->setSkin(skinName)) skinName.clear();
}

void TileButterfly::standAnimation() {
    if (spine) spine->setAnimation(0, "stand", true);
}

GameItemData* TileButterfly::findAimItem(GameBoardLogic* logic) {
    return ButterflyAimLogic::findAimItem(logic);
}

void TileButterfly::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    switch (front->state) {
    case Animation::State::destroy:
        addParticleEffect(Animation::State::broken, getParent(), FLIGHT_Z, [this] { playAnimation(); }, true);
        break;
    case Animation::State::color:
        property.color = front->color;
        if (spine) updateSkin(); else initSprite();
        playAnimation();
        break;
    case Animation::State::broken:
        playFlight(*front);
        break;
    default:
        playAnimation();
        break;
    }
}

void TileButterfly::playFlight(const Animation& front) {
    GameBoardActionDataSet* action = front.action;
    GameBoardLogic* logic = front.logic;
    GameBoardView* view = logic ? logic->view : nullptr;
    // The rules wrote the target before the flight (the record's second cell, or the request's
    // for a butterfly hit in its cell); without one the butterfly waits its flight out.
    const IntCoord target = action ? action->to : front.coord2;
    if (target.isnpos() || !view) {
        delayPlayAnimation(ButterflyAimLogic::FLIGHT_TIME);
        return;
    }
    if (action) chooseBody(action);
    setPosition(getPosition());
    const eng::Vec2 start = getPosition();
    const eng::Vec2 end = view->getGameItemPosInView(target);
    // The curve is a look: it draws from the looks' generator.
    std::mt19937& looks = looksRandom();
    const float r1 = static_cast<float>(looks() % 2147483648u);
    const float r2 = static_cast<float>(looks() % 200u);
    eng::BezierConfig curve{{start.x + (2.0f * r1 / 2147483648.0f - 1.0f) * 200.0f, start.y + 200.0f + r2}, end, end};
    eng::Action* flight = eng::EaseSineIn::create(eng::Sequence::create(
        {eng::BezierTo::create(ButterflyAimLogic::FLIGHT_TIME, curve), eng::CallFunc::create([this] { arrive(); })}));
    flight->setTag(FLIGHT_ACTION_TAG);
    runAction(flight);
    flying = true;
    scheduleUpdate();
    setLocalZOrder(FLIGHT_Z);
    if (qz::Spine* marker = qz::Spine::create("qp_zhunxin")) {
        marker->setAnimation(0, "shiyongdaoju", true);
        marker->setPosition(end);
        view->addChild(marker, FLIGHT_Z);
        aimMarker = marker;
    }
    addParticleEffect("hd_tuowei", this, -1, nullptr, true);
}

void TileButterfly::chooseBody(GameBoardActionDataSet* action) {
    if (!spine) return;
    const bool carrying = action->subColor != 0;
    if (carrying && carriesLine(action) && spine->findAnimation("move02")) {
        spine->setAnimation(0, "move02", true);
        addAttach(action);
    } else if (carrying && action->value == Tile::Wrap && spine->findAnimation("move03")) {
        spine->setAnimation(0, "move03", true);
        addAttach(action, 1);
    } else {
        spine->setAnimation(0, spine->findAnimation("move01") ? "move01" : "move", true);
    }
}

void TileButterfly::arrive() {
    if (aimMarker) {
        aimMarker->removeFromParent();
        aimMarker = nullptr;
    }
    addParticleEffect(Animation::State::broken, getParent(), FLIGHT_Z, nullptr, true);
    playSound("sounds/battle_butterfly_dead.mp3");
    playAnimation();
}

void TileButterfly::update(float) {
    if (!flying) return;
    const eng::Vec2 at = getPosition();
    const float angle = std::atan2(at.x - lastPosition.x, at.y - lastPosition.y) * DEGREES - 45.0f;
    runAction(eng::RotateTo::create(TURN_TIME, angle));
}

bool TileButterfly::addAttach(GameBoardActionDataSet* action, int slot) {
    if (!action || !spine) return false;
    const char* look = carriesLine(action) ? "rotation_hengshu" : action->value == Tile::Wrap ? "rotation_zhadan" : nullptr;
    if (!look) return false;
    qz::Spine* carried = qz::Spine::create("rotation");
    if (!carried) return false;
    carried->setAnimation(0, look, true);
    carried->setSkin(numberedName("item%d", action->subColor));
    if (addSlotChild(numberedName("yuansu0%d", slot), carried)) return true;
    return false;
}

bool TileButterfly::addAttach(GameBoardActionDataSet* action) {
    bool attached = addAttach(action, 1);
    if (attached && action && carriesLine(action)) attached = addAttach(action, 2);
    return attached;
}
