#include "sprites/TileAnimal.h"

#include "engine/actions/Actions.h"
#include "zubCore/component/animation/Spine.h"

namespace {

std::string skinOf(AnimalTypeConfig color) {
    return "skin_" + std::to_string(color);
}

}  // namespace

void TileAnimal::initialize() {
    spineNames.emplace(Animation::State::stand, "gem");
    skinName = skinOf(property.color);
}

void TileAnimal::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    switch (front->state) {
    case Animation::State::show:
        playShow();
        break;
    case Animation::State::broken:
        if (front->type == Tile::Bird)
            playBrokenByColorBomb();
        else
            delayPlayAnimation(0.2f);
        break;
    case Animation::State::color:
        playColor(*front);
        break;
    case Animation::State::transform:
        playTransform();
        break;
    case Animation::State::destroy:
        playDestroyAnimation();
        break;
    default:
        completeUnplayed(*front);
        break;
    }
}

void TileAnimal::standAnimation() {
    loopAnimation("stand");
}

void TileAnimal::playShow() {
    if (spine) {
        const int turn = ++showTurn;
        if (playOnce(0, "special", [this, turn] {
                if (turn == showTurn) playAnimation();
            }))
            return;
    }
    float s = getScale();
    setScale(s * 0.8f);
    eng::Action* pop = eng::Sequence::create({eng::ScaleTo::create(0.2f, s), eng::CallFunc::create([this] {
                                                 playAnimation();
                                             })});
    pop->setTag(SHOW_ACTION_TAG);
    runAction(pop);
}

void TileAnimal::playBrokenByColorBomb() {
    addAniPlayerEffect("wuxiao_2_dead", getParent(), 19, [] {});
    if (!addParticleEffect("ye_dead_" + std::to_string(property.color), getParent(), 19, nullptr, true))
        addParticleEffect("elements_dead_effect_2", getParent(), 19, nullptr, true);
    delayPlayAnimation(0.2f);
    playSound("sounds/battle_normal_hit1.mp3");
}

void TileAnimal::playColor(const Animation& request) {
    property.color = request.color;
    skinName = skinOf(property.color);
    if (spine)
        spine->setSkin(skinName);
    else
        initSprite();
    delayPlayAnimation(0.2f);
}

void TileAnimal::playTransform() {
    if (addSpineEffect("bonus_item_show", "show", getParent(), 38, nullptr, 0.0f))
        delayPlayAnimation(0.2f);
    else
        playDestroyAnimation();
    playSound("sounds/battle_four_hit.mp3");
}

bool TileAnimal::mergeAnimation(const Animation& request) {
    return cutShortShow(request, [this] {
        ++showTurn;
        if (spine) {
            spine->clearTrack(0);
            return;
        }
        stopActionByTag(SHOW_ACTION_TAG);
        setScale(1.0f);
    });
}

void TileAnimal::shineAnimation(int) {
    if (addSpineEffect("effect_gem_" + std::to_string(property.color), "gem_stand", nullptr, 1, nullptr, 0.0f)) return;
    auto stand = spineNames.find(Animation::State::stand);
    if (stand != spineNames.end()) addSpineEffect(stand->second, "special", nullptr, 1, nullptr, 0.0f);
}
