/*
 * Plays the gem's queued requests: both destroy and broken end in a flight into the hero, while a
 * colour request only changes the gem's look. The hero's animations are locked before the flight
 * sets off and unlocked by its end callback, which also lets the gem's own queue go on. What flies
 * is the particle group when there is one, else the gem itself.
 */
#include "sprites/TileExplorePower.h"

#include "board/GameBoardLogic.h"
#include "engine/actions/Actions.h"
#include "sprites/TileExploreHero.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ParticleGroup.h"

namespace {

constexpr int FLIGHT_Z = 42;

}  // namespace

void TileExplorePower::updateSkin() {
    if (spine) spine->setSkin(numberedName("skin_%d", property.color));
}

void TileExplorePower::standAnimation() {
    if (spine) spine->setAnimation(0, "stand", true);
}

void TileExplorePower::shineAnimation(int) {
    if (!spine) return;
    spine->setAnimation(0, "show", false);
    spine->addAnimation(0, "stand", true, 0.0f);
}

void TileExplorePower::playAnimation() {
    Animation* front = playFront();
    if (!front) return;
    switch (front->state) {
    case Animation::State::destroy:
        // Collected all the same: the play just taken is given back.
        front->state = Animation::State::broken;
        // The call below then meets this same request as broken and ends in playCollected.
        ++front->times;
        playAnimation();
        break;
    case Animation::State::color:
        property.color = front->color;
        // A skin change is enough for a skeleton; without one the sprite is set up again, now that
        // the colour is stored.
        if (spine)
            updateSkin();
        else
            initSprite();
        playAnimation();
        break;
    case Animation::State::broken:
        playCollected(*front);
        break;
    default:
        playAnimation();
        break;
    }
}

void TileExplorePower::playCollected(const Animation& front) {
    GameBoardLogic* logic = front.logic;
    GameBoardView* view = logic ? logic->view : nullptr;
    auto* hero = dynamic_cast<TileExploreHero*>(view ? view->getTileSprite(Tile::ExploreHero, TileLayer::Main) : nullptr);
    // Without a view, a hero sprite or a hero still under way there is no flight, so nothing gets
    // locked and the gem only waits.
    if (!hero || hero->isFinished()) {
        delayPlayAnimation(0.2f);
        return;
    }
    // The hero walks only once the gem has arrived.
    hero->lockAnimation();
    qz::ParticleGroup* group =
        addParticleEffect(numberedName("blq_path_%d", property.color), getParent(), FLIGHT_Z, nullptr, true);
    // The level counts the gem's step and excites the hero itself, drawn or not.
    std::function<void()> start = [this] { reportFront(); };
    // Runs after the flight and touches both sprites, so it goes through keptAlive of the hero
    // here and of the gem below. The lock taken above is released only here.
    std::function<void()> end = hero->keptAlive([this, hero] {
        hero->unlockAnimation();
        playAnimation();
    });
    fly(logic, group, hero, FLIGHT, keptAlive(start), keptAlive(end));
}

void TileExplorePower::fly(GameBoardLogic*, eng::Node* node, TileSprite* target, float duration,
                           const std::function<void()>& start, const std::function<void()>& end) {
    eng::Node* moving = node ? node : this;
    if (node)
        setVisible(false);
    else
        setLocalZOrder(FLIGHT_Z);
    // Both ends are taken once, in the space of the gem's parent; the target is not followed if it
    // moves during the flight. The group made in playCollected is given that same parent, so the
    // positions hold for it too.
    const eng::Vec2 from = getPosition(), to = destination(target);
    std::vector<eng::FiniteTimeAction*> steps;
    // Only the gem itself swells first, which puts start 0.2 seconds later. With a duration of 0.6
    // the end comes after 0.6 + 0.4 = 1.0 seconds for a node and 1.2 for the gem.
    if (!node) {
        steps.push_back(eng::ScaleTo::create(0.1f, 1.3f));
        steps.push_back(eng::ScaleTo::create(0.1f, 1.1f));
    }
    steps.push_back(eng::CallFunc::create(start));
    steps.push_back(eng::Spawn::create({eng::EaseIn::create(bezierTo(duration, from, to, 45.0f, false), 0.5f),
                                        eng::EaseIn::create(eng::ScaleTo::create(duration, 0.4f), 0.5f)}));
    steps.push_back(eng::DelayTime::create(0.4f));
    steps.push_back(eng::CallFunc::create([moving] { moving->setLocalZOrder(18); }));
    steps.push_back(eng::Hide::create());
    steps.push_back(eng::CallFunc::create(end));
    moving->runAction(eng::Sequence::create(steps));
}

eng::Vec2 TileExplorePower::destination(TileSprite* target) const {
    qz::Spine* skeleton = target ? target->getSpine() : nullptr;
    const eng::Vec2 slot = skeleton ? skeleton->getSlotPosition(DEFAULT_SLOT_NAME) : eng::Vec2();
    // A slot position of exactly zero counts as no slot. Without a target the flight ends where
    // the gem already is.
    if (!skeleton || slot == eng::Vec2() || !getParent()) return target ? target->getPosition() : getPosition();
    // The slot lies in the skeleton node's space: one conversion to the world, one back.
    return getParent()->convertToNodeSpace(skeleton->convertToWorldSpace(slot));
}
