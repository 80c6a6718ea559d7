/*
 * Runs short action sequences and spine banners on nodes and reports back through a callback. A
 * popped-up picture goes through propFlyTo and then propFly, while fly is a single curve drawn on
 * the form; the play methods choose the picture, the start and the callback. attach has to come
 * first, because without the form or the counter the effects that need them are skipped, with done
 * still called where there is one.
 */
#include "screens/LevelFlyEffects.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "screens/MoveOrTimeCounter.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/UIBase.h"

namespace {

// Copies f, as the action runs later, and lets an empty callback pass as a step that does nothing.
eng::FiniteTimeAction* call(const std::function<void()>& f) {
    return eng::CallFunc::create([f] {
        if (f) f();
    });
}

eng::Vec2 screenCentre() {
    const eng::Size size = eng::Director::getInstance()->getVisibleSize();
    return eng::Vec2(size.width / 2, size.height / 2);
}

qz::ParticleGroup* particle(const char* name) {
    return qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName(name);
}

void playSound(const char* name) {
    qz::SoundManager::getInstance()->playSound(name);
}

// Runs then once when the current animation of spine completes (posted, guarded by the node).
void onComplete(qz::Spine* spine, const std::function<void()>& then) {
    spine->setCompleteListener([](skel::TrackEntry*) {}, [spine, then](skel::TrackEntry*) {
        spine->setCompleteListener(nullptr, nullptr);
        if (then) then();
    });
}

}  // namespace

// Keeps the pointers without taking ownership, so the nodes must outlive their use here.
void LevelFlyEffects::attach(eng::Node* form, MoveOrTimeCounter* counter, qz::UIBase* counterHolder) {
    _form = form;
    _counter = counter;
    _holder = counterHolder;
}

eng::Vec2 LevelFlyEffects::rowPosition(int index, int count) {
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    // Half the width of the row. For count 3 it is 100, giving offsets of -100, 0 and 100 from the
    // middle; for count 2 it is 50, giving -50 and 50.
    const int h = (100 * count - 100) / 2;
    return eng::Vec2(v.width / 2 + 100.0f * static_cast<float>(index) - static_cast<float>(h), v.height / 2 + 50);
}

void LevelFlyEffects::propFlyTo(const eng::Vec2& start, eng::Node* node, const eng::Vec2& target, const Done& done,
                                bool raised) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!node || !scene) {
        if (done) done();
        return;
    }
    // The node hangs on the running scene and not on the form, so start and target are in the
    // scene's coordinates.
    scene->addChild(node, FLIGHT_Z);
    playSound("sounds/ui_item_get.mp3");
    node->setPosition(start);
    node->setScale(1.0f);
    node->setOpacity(0);
    // Fade and growth run together, so this stage lasts 0.5 s, the longer of the two. A raised
    // picture also climbs 300 in that time.
    std::vector<eng::FiniteTimeAction*> popUp{eng::FadeIn::create(0.3f), eng::ScaleTo::create(0.5f, 1.8f)};
    if (raised)
        popUp.push_back(eng::EaseCurveAction::create(eng::EaseCurve::ExponentialOut,
                                                     eng::MoveBy::create(0.5f, eng::Vec2(0, 300))));
    std::vector<eng::FiniteTimeAction*> steps{eng::Spawn::create(popUp)};
    // The raised picture rests before leaving, so its flight begins after 1.1 s instead of 0.5 s.
    if (raised) steps.push_back(eng::DelayTime::create(0.6f));
    // propFly starts a sequence of its own on the node, so the scaling in the next step runs
    // during the flight, not before it.
    steps.push_back(call([node, target, done] { propFly(node, target, done); }));
    steps.push_back(eng::ScaleTo::create(0.5f, GameBoardView::GameBoardView_ScaleX, GameBoardView::GameBoardView_ScaleY));
    node->runAction(eng::Sequence::create(steps));
}

void LevelFlyEffects::propFlyTo(int index, int count, eng::Node* node, const eng::Vec2& target, const Done& done) {
    if (count == 0) {
        if (done) done();
        return;
    }
    propFlyTo(rowPosition(index, count), node, target, done, true);
}

// Starts from wherever the node is now, which for a raised picture is 300 above its first place.
void LevelFlyEffects::propFly(eng::Node* node, const eng::Vec2& target, const Done& done) {
    if (qz::ParticleGroup* trail = particle("guanqian")) {
        trail->setPosition(eng::Vec2(35, 35));
        node->addChild(trail, -1);
    }
    const eng::Vec2 from = node->getPosition();
    // All three points lie on the line from start to target, so the picture flies straight.
    eng::BezierConfig path{from, (from + target) * 0.5f, target};
    node->runAction(eng::Sequence::create(
        {eng::EaseIn::create(eng::BezierTo::create(0.6f, path), 1.0f), call([node] {
             if (qz::ParticleGroup* key = particle("get_key")) {
                 key->setPosition(eng::Vec2(35, 35));
                 node->addChild(key);
             }
             // Hidden rather than removed, because the node still carries the arrival particle.
             // done runs right after this, 0.9 s before the node goes.
             node->setOpacity(0);
         }),
         call(done), eng::DelayTime::create(0.9f), eng::RemoveSelf::create()}));
}

// The caller sets the node's position beforehand, in the form's coordinates, as the node becomes a
// child of the form.
void LevelFlyEffects::fly(eng::Node* node, const eng::Vec2& target, const Done& done) {
    if (!node || !_form) {
        if (done) done();
        return;
    }
    _form->addChild(node, FLIGHT_Z);
    // Both control points shift towards the side of the screen the target is on. In a window 1000
    // wide, a target at x 700 gives 100, so a flight from x 200 uses control points at x 300 and
    // 800.
    const float d = target.x >= eng::Director::getInstance()->getWinSize().width / 2 ? 100.0f : -100.0f;
    const eng::Vec2 from = node->getPosition();
    eng::BezierConfig path{eng::Vec2(from.x + d, from.y), eng::Vec2(target.x + d, target.y), target};
    node->runAction(eng::Sequence::create({eng::EaseIn::create(eng::BezierTo::create(0.6f, path), 1.0f),
                                           call([node] { node->setOpacity(0); }), call(done),
                                           eng::DelayTime::create(0.2f), eng::RemoveSelf::create()}));
}

// The name is built from the number: 5 gives "img/5move.png". Without a holder or that frame it
// returns null and leaves target untouched.
eng::Node* LevelFlyEffects::movesPicture(int moves, eng::Vec2& target) const {
    char name[32];
    std::snprintf(name, sizeof name, "img/%dmove.png", moves);
    if (!_holder || !eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return nullptr;
    // The holder's position is relative to its parent, so the parent converts it to world space.
    target = _holder->getParent() ? _holder->getParent()->convertToWorldSpace(_holder->getPosition())
                                  : _holder->getPosition();
    return eng::Sprite::createWithSpriteFrameName(name);
}

// The returned function captures this, so the object must still exist when the picture lands.
LevelFlyEffects::Done LevelFlyEffects::afterBurst(const Done& done) {
    return [this, done] {
        playAddMoveEffect();
        if (done) done();
    };
}

void LevelFlyEffects::playAddMoveFlyEffect(int index, int count, int moves, const Done& done) {
    eng::Vec2 target;
    eng::Node* picture = movesPicture(moves, target);
    // Nothing flies without a picture or with an empty row: the burst plays and play goes on.
    if (!picture || count == 0) {
        afterBurst(done)();
        return;
    }
    propFlyTo(rowPosition(index, count), picture, target, afterBurst(done), true);
}

void LevelFlyEffects::playAddMoveFlyEffect(const eng::Vec2& start, int moves, const Done& done) {
    eng::Vec2 target;
    eng::Node* picture = movesPicture(moves, target);
    if (!picture) {
        afterBurst(done)();
        return;
    }
    // Not raised: the picture pops up in place at start and leaves without the extra rest.
    propFlyTo(start, picture, target, afterBurst(done), false);
}

void LevelFlyEffects::playItemChangeFlyEffect(int index, int count, eng::Node* node, const eng::Vec2& target,
                                              const Done& done) {
    if (!node || count == 0) {
        if (done) done();
        return;
    }
    propFlyTo(rowPosition(index, count), node, target, done, true);
}

void LevelFlyEffects::playPowerfulSuggestFlyEffect(eng::Node* node, const eng::Vec2& target, const Done& done,
                                                   const eng::Vec2* button) {
    if (!node || !button) {
        if (done) done();
        return;
    }
    // The button comes in world coordinates and is converted for the form; target is passed on
    // unchanged, so it must already be in the form's coordinates.
    node->setPosition(_form ? _form->convertToNodeSpace(*button) : *button);
    fly(node, target, done);
}

void LevelFlyEffects::playAddMoveEffect() {
    if (!_counter) return;
    // The action captures the counter rather than this, and runs on the counter itself.
    MoveOrTimeCounter* counter = _counter;
    counter->runAction(eng::Sequence::create({eng::DelayTime::create(0.3f), call([counter] {
                                                  if (qz::ParticleGroup* burst = particle("holm_fh_bushu"))
                                                      counter->addChild(burst, COUNTER_EFFECT_Z);
                                              })}));
}

void LevelFlyEffects::playRefreshEffect(const Done& done) {
    qz::Spine* banner = qz::Spine::create(COMBO);
    skel::TrackEntry* entry = banner ? banner->setAnimation(0, "shuffling", false) : nullptr;
    if (!banner || !entry || !_form) {
        // Missing art never holds the board.
        if (done) done();
        return;
    }
    // With a "shuffle" event in the animation, done runs at that moment while the banner plays on.
    // Without one, done waits until the animation completes.
    if (banner->findEventData("shuffle")) {
        banner->setEventNameListener([done](skel::TrackEntry*, const std::string& name) {
            if (name == "shuffle" && done) done();
        });
        onComplete(banner, [banner] { banner->removeFromParent(); });
    } else {
        onComplete(banner, [banner, done] {
            if (done) done();
            banner->removeFromParent();
        });
    }
    banner->setPosition(_form->convertToNodeSpace(screenCentre()));
    _form->addChild(banner, FLIGHT_Z);
    playSound("sounds/shuffing.mp3");
}

void LevelFlyEffects::playComboEffect(const std::string& name, const Done& done) {
    qz::Spine* banner = qz::Spine::create(COMBO);
    // The null test comes first, as findAnimation is called on the banner. An empty or unknown
    // name goes straight to done.
    if (!banner || name.empty() || !banner->findAnimation(name) || !_form) {
        if (done) done();
        return;
    }
    banner->setAnimation(0, name, false);
    banner->setPosition(_form->convertToNodeSpace(screenCentre()));
    _form->addChild(banner, FLIGHT_Z);
    onComplete(banner, [banner, done] {
        if (done) done();
        banner->removeFromParent();
    });
}

// Takes no callback, so missing art or a missing counter simply shows nothing.
void LevelFlyEffects::playRemainFiveMoveEffect() {
    qz::Spine* tips = _counter ? qz::Spine::create("movestips") : nullptr;
    if (!tips || !tips->setAnimation(0, "show", false)) return;
    onComplete(tips, [tips] { tips->removeFromParent(); });
    // Relative to the counter, which becomes the parent.
    tips->setPosition(eng::Vec2(0, 30));
    _counter->addChild(tips, COUNTER_EFFECT_Z);
}
