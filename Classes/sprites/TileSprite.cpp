/*
 * Runs a board piece as a node with a queue of animation requests. Setting up builds a skeleton or
 * else a plain image; addAnimation starts the queue when it was empty, and playAnimation draws the
 * front request. Whatever ends a look calls playAnimation again, which pops a request whose count
 * is used up, runs its callbacks and goes on to the next or back to standing. A look that can't be
 * drawn must therefore still lead to another playAnimation call, or the queue stops. Effects are
 * placed on the sprite or another parent, with timers standing in for missing endings.
 */
#include "sprites/TileSprite.h"

#include <cstdio>
#include <memory>
#include <set>
#include <utility>

#include "app/Tools.h"
#include "board/GameBoardLogic.h"
#include "board/GamePlayConfig.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"
#include "engine/render/LayerColor.h"
#include "engine/sprites/Sprite.h"
#include "os/ProcessRegistry.h"
#include "player/RDEffectData.h"
#include "player/RunDataManager.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/particle/ExtendParticleDataManager.h"
#include "zubCore/component/particle/ExtendParticleData.h"
#include "zubCore/component/particle/ParticleGroup.h"
#include "zubCore/component/particle/ParticleLayer.h"
#include "zubCore/component/particle/ParticleSystemExtend.h"
#include "zubCore/component/sound/SoundManager.h"

const char* const TileSprite::DEFAULT_SLOT_NAME = "yuansu";
std::map<TileConst, bool> TileSprite::usingSpine;
std::map<std::array<int, 4>, eng::PolygonInfo> TileSprite::polygons;

namespace {

// Timer keys: a counter, so that any number of timers wait on one node at once.
uint64_t timerSerial = 0;
// Kinds and states that completed without a look, logged once each.
std::set<std::pair<TileConst, int>> unplayedLogged;

// A one-shot call on the node under a fresh key.
void onceOn(eng::Node* target, const std::function<void()>& call, float delay) {
    // A fresh key for each call keeps two waits on one node from replacing each other.
    std::string key = "TileSprite.once." + std::to_string(++timerSerial);
    target->scheduleOnce([call](float) { call(); }, delay, key);
}

std::mt19937& looksEngine() {
    // Built at first use, so the order in which static objects are set up doesn't matter.
    static std::mt19937 engine;
    return engine;
}

// Its initializer enlists the reset of all the static state here, so that state added later
// belongs in this function too.
const bool memoriesEnlisted = sys::ProcessRegistry::enlistValue("TileSprite::memories", [] {
    TileSprite::usingSpine.clear();
    TileSprite::polygons.clear();
    timerSerial = 0;
    unplayedLogged.clear();
    // The default seed restores the sequence a newly built engine gives.
    looksEngine().seed(std::mt19937::default_seed);
});

}  // namespace

std::mt19937& TileSprite::looksRandom() {
    return looksEngine();
}

// ---- requests ----

TileSprite::Animation& TileSprite::Animation::setCoord(const IntCoord& c) {
    coord = c;
    return *this;
}

TileSprite::Animation& TileSprite::Animation::setCoord(const std::vector<IntCoord>& cells) {
    // A list with one cell leaves coord2 as it was, and an empty one changes nothing.
    if (!cells.empty()) coord = cells[0];
    if (cells.size() > 1) coord2 = cells[1];
    return *this;
}

TileSprite::Animation& TileSprite::Animation::setCoord(const std::vector<int>& ints) {
    // Pairs are taken in order: {2, 3, 4, 5} fills coord from 2 and 3 and coord2 from 4 and 5,
    // while three numbers fill coord alone.
    if (ints.size() >= 2) coord = IntCoord{ints[0], ints[1], 0};
    if (ints.size() >= 4) coord2 = IntCoord{ints[2], ints[3], 0};
    return *this;
}

TileSprite::Animation& TileSprite::Animation::setType(TileConst value) {
    type = value;
    return *this;
}

TileSprite::Animation& TileSprite::Animation::setCleanup(bool value) {
    cleanup = value;
    return *this;
}

TileSprite::Animation& TileSprite::Animation::setTimes(int value) {
    times = value;
    return *this;
}

TileSprite::Animation& TileSprite::Animation::setColor(AnimalTypeConfig value) {
    color = value;
    return *this;
}

TileSprite::Animation& TileSprite::Animation::setAction(GameBoardActionDataSet* value) {
    action = value;
    return *this;
}

TileSprite::Animation& TileSprite::Animation::setLogic(GameBoardLogic* value) {
    logic = value;
    return *this;
}

TileSprite::Animation& TileSprite::Animation::setLogic(GameBoardView* view) {
    logic = view ? view->getLogic() : nullptr;
    return *this;
}

TileSprite::Animation& TileSprite::Animation::setCallback(const Callback& callback) {
    // Empty functions are dropped here, so running the list needs no check.
    if (callback) callbacks.push_back(callback);
    return *this;
}

TileSprite::Animation& TileSprite::Animation::setCallback(const std::function<void(int)>& callback) {
    // Wrapped to the two-argument form: the state is passed on and the value ignored.
    if (callback) callbacks.push_back([callback](int state, int) { callback(state); });
    return *this;
}

TileSprite::Animation& TileSprite::Animation::setCallback(const std::function<void()>& callback) {
    if (callback) callbacks.push_back([callback](int, int) { callback(); });
    return *this;
}

void TileSprite::Animation::operator()(int value) const {
    // A callback may drop the sprite that holds this request: run from a copy.
    std::vector<Callback> calls = callbacks;
    for (const Callback& call : calls) call(state, value);
}

void TileSprite::Animation::merge(const Animation& other) {
    // The counts add up: two requests of one time each become a single request played twice, whose
    // callbacks all run together at its end.
    times += other.times;
    callbacks.insert(callbacks.end(), other.callbacks.begin(), other.callbacks.end());
    cleanup = cleanup || other.cleanup;
}

// ---- set-up ----

bool TileSprite::init(const Property& from) {
    if (!eng::Node::init()) return false;
    property = from;
    setCascadeOpacityEnabled(true);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    setContentSize(eng::Size(SIZE, SIZE));
    // Runs after the defaults, so that a subclass can replace the size and anchor, and before
    // initAnimation, which reads the names it fills in.
    initialize();
    initAnimation();
    return true;
}

void TileSprite::initAnimation() {
    // Kind 0 stays an empty node, with no label or particle either.
    if (property.kind == 0) return;
    eng::Vec2 centre(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    if (initSpine()) {
        updateSkin();
        addChild(spine);
        spine->setPosition(centre);
    } else if (initSprite()) {
        // The image may already have a parent, and a node can be added to only one.
        if (!image->getParent()) addChild(image);
        float width = image->getContentSize().width;
        // Scaling goes by width alone: an image twice SIZE wide gets 0.5. Otherwise the sprite
        // takes on the image's size, which is why the centre is worked out anew below.
        if (fitToCell)
            image->setScale(width > 1.0f ? SIZE / width : 1.0f);
        else
            setContentSize(image->getContentSize());
        image->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    }
    initParticle();
    initLabel();
    if (image || spine || standParticle) standAnimation();
    layout();
}

bool TileSprite::initSpine() {
    spine = createSpine();
    return spine != nullptr;
}

bool TileSprite::initParticle() {
    if (particleNames.count(Animation::State::stand))
        standParticle = addParticleEffect(Animation::State::stand, nullptr, -1, nullptr, true);
    return standParticle != nullptr;
}

void TileSprite::refreshWithLogic(GameBoardLogic*, GameItemData*) {}

// ---- the queue ----

void TileSprite::addAnimation(int state, const Animation& request) {
    // The caller's request stays untouched; the state belongs to the queued copy.
    Animation copy = request;
    copy.state = state;
    // A merged request is carried by one already waiting, so nothing is added or started.
    if (!animations.empty() && mergeAnimation(copy)) return;
    bool wasEmpty = animations.empty();
    animations.push_back(std::move(copy));
    // Only the first request starts the queue. With others waiting, the look in progress will call
    // playAnimation, and a second start would count the front down too early.
    if (wasEmpty && !paused && lockCount == 0) playAnimation();
}

bool TileSprite::popAnimation() {
    // True tells playFront that there is nothing left for it to hand out; false means that the
    // front request still has times to play.
    if (animations.empty()) return true;
    // Only exactly 0 ends a request. With times 1, the first playFront lowers it to 0 and plays;
    // the call at the look's end comes here and finishes it.
    if (animations.front().times != 0) return false;
    // Taken out before its callbacks run, so that they see the queue without it and may add to it.
    Animation done = std::move(animations.front());
    animations.pop_front();
    finishedState = done.state;
    // Callbacks may drop the sprite's last owner; keep it until this call ends.
    retain();
    if (!animations.empty()) {
        // With more requests waiting there is no standing look in between, so the finished state
        // is cleared straight away.
        finishedState = 0;
        done(0);
        // Checked after the callbacks, since one of them may have taken a lock; the rest then
        // waits for unlockAnimation.
        if (lockCount != 0)
            finishedState = Animation::State::locked;
        else
            playAnimation();
    } else {
        // The standing look may loop, and each turn would otherwise call the old listener and
        // drive the queue.
        if (spine) spine->setCompleteListener(nullptr, nullptr);
        // Standing comes before finishedState is cleared, because subclasses choose their look by
        // what has just ended.
        standAnimation();
        finishedState = 0;
        done(0);
        // Cleanup counts only when no request was left behind this one.
        if (done.cleanup)
            removeFromParent();
        else if (lockCount != 0)
            finishedState = Animation::State::locked;
    }
    release();
    return true;
}

TileSprite::Animation* TileSprite::playFront() {
    // A null result means that the queue was empty or that popAnimation has already gone on by
    // itself, so callers must return without playing.
    if (popAnimation()) return nullptr;
    Animation& front = animations.front();
    // Counted down at the start of a look, so the next call can tell whether this was the last
    // time.
    --front.times;
    return &front;
}

bool TileSprite::playOnce(int track, const std::string& name, const std::function<void()>& then) {
    // False means that "then" will never run, and the caller has to move the queue on itself.
    skel::TrackEntry* entry = spine ? spine->setAnimation(track, name, false) : nullptr;
    if (!entry) return false;
    // Bound to this one entry, so a loop completing on another track doesn't trigger it.
    spine->setTrackCompleteListener(entry, [then](skel::TrackEntry*) {
        if (then) then();
    });
    return true;
}

std::function<void()> TileSprite::keptAlive(const std::function<void()>& call) {
    // One hold serves all copies of the returned function; the last copy to go gives it back,
    // whether or not it was ever called.
    retain();
    // Let go at the end of the frame: the last hold may go with a timer of the sprite's own, which
    // the sprite's end would otherwise take down a second time.
    std::shared_ptr<TileSprite> hold(this, [](TileSprite* sprite) { sprite->autorelease(); });
    return [hold, call] {
        if (call) call();
    };
}

void TileSprite::playOneState(int state, const std::function<void()>& look) {
    // A request of another state gets no look: it is counted down until it is popped, and its
    // callbacks still run.
    Animation* front = playFront();
    if (!front) return;
    if (front->state == state)
        look();
    else
        playAnimation();
}

void TileSprite::playAnimation() {
    // The fallback for sprites without looks of their own: each time waits out the delay and then
    // ends.
    if (Animation* front = playFront()) completeUnplayed(*front);
}

void TileSprite::completeUnplayed(const Animation& front) {
    // The insert succeeds only for a new pair of kind and state, which keeps the log to one entry
    // each.
    if (unplayedLogged.insert({property.kind, front.state}).second)
        eng::log(eng::LogLevel::Debug, "TileSprite: kind %d draws no state %d; it completes after %.1f s",
                 property.kind, front.state, static_cast<double>(UNPLAYED_DELAY));
    delayPlayAnimation(UNPLAYED_DELAY);
}

void TileSprite::playAnimationAfter(float delay, int tag) {
    eng::Action* wait =
        eng::Sequence::create({eng::DelayTime::create(delay), eng::CallFunc::create([this] { playAnimation(); })});
    // The tag marks this wait among the node's other actions.
    wait->setTag(tag);
    runAction(wait);
}

bool TileSprite::cutShortShow(const Animation& request, const std::function<void()>& stop) {
    if (animations.empty() || animations.front().state != Animation::State::show) return false;
    // The show's own continuation must be halted here, or it would later drive the queue a second
    // time.
    stop();
    Animation& front = animations.front();
    front(0);
    // They have just been run; popping the show must not repeat them.
    front.callbacks.clear();
    // Queued behind the show, which playAnimation then pops if its count is used up.
    animations.push_back(request);
    playAnimation();
    return true;
}

bool TileSprite::playOnceThenNext(const std::string& animation) {
    // Checked first, since a missing animation would leave the queue waiting for a completion that
    // never comes.
    if (!spine || !spine->findAnimation(animation)) return false;
    spine->setAnimation(0, animation, false);
    // Posted: the queue moves on outside the skeleton's own update.
    spine->setCompleteListener([](skel::TrackEntry*) {}, [this](skel::TrackEntry*) {
        // Removed before playAnimation, which may set the listener of the next look.
        spine->setCompleteListener(nullptr, nullptr);
        playAnimation();
    });
    return true;
}

void TileSprite::loopAnimation(const std::string& animation) {
    if (spine && spine->findAnimation(animation)) spine->setAnimation(0, animation, true);
}

void TileSprite::delayPlayAnimation(const std::function<void()>& before, float delay) {
    scheduleOnce(
        [this, before] {
            // Runs before the queue moves on, while the request is still at the front.
            if (before) before();
            playAnimation();
        },
        delay);
}

void TileSprite::performPlayAnimation() {
    performLater([this] { playAnimation(); });
}

void TileSprite::performLater(const std::function<void()>& call) {
    // Holds the sprite until the posted call has run, even if the board drops it meanwhile.
    retain();
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([this, call] {
        call();
        release();
    });
}

std::string TileSprite::numberedName(const char* pattern, int n) {
    char name[128];
    // The pattern must take one int: "stand_0%d" with 3 gives "stand_03". Anything past 127
    // characters is cut.
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

void TileSprite::reportFront() {
    if (animations.empty()) return;
    Animation& front = animations.front();
    // Reports early, in the middle of a look. The callbacks are cleared from the queue before the
    // copy runs them, so popping the request doesn't call them again, and no member is touched
    // after a callback may have dropped the sprite.
    Animation report = front;
    front.callbacks.clear();
    report(0);
}

void TileSprite::pauseAnimation() {
    // Pausing doesn't nest: one resume ends any number of pauses.
    if (paused) return;
    paused = true;
    onPauseAnimation();
}

void TileSprite::resumeAnimation() {
    if (!paused) return;
    paused = false;
    onResumeAnimation();
    // The hook may have paused again, in which case the queue stays still.
    if (!paused) playAnimation();
}

void TileSprite::lockAnimation() {
    // Locks nest. The front request still plays to its end; the ones behind it wait.
    ++lockCount;
}

void TileSprite::unlockAnimation() {
    if (lockCount <= 0) return;
    // Two locks need two unlocks; only the one that brings the count to 0 starts the queue.
    if (--lockCount == 0) playAnimation();
}

void TileSprite::shine(int n) {
    // A shine never interrupts a request.
    if (animations.empty()) shineAnimation(n);
}

void TileSprite::playDestroyAnimation() {
    // The looks run side by side for the same 0.2 s, and the queue moves on when they end.
    std::vector<eng::FiniteTimeAction*> looks{eng::ScaleTo::create(0.2f, 0.3f), eng::FadeTo::create(0.2f, 168)};
    if (GamePlayConfig::BRANCH != 1) looks.push_back(eng::TintTo::create(0.2f, 0, 170, 229));
    runAction(eng::Sequence::create({eng::Spawn::create(looks), eng::CallFunc::create([this] {
                                         // Scale and opacity are restored before the queue goes
                                         // on, so a sprite that lives on isn't left small and
                                         // faint.
                                         setScale(1.0f);
                                         setOpacity(255);
                                         playAnimation();
                                     })}));
    std::string name = "ye_dead_" + std::to_string(property.color);
    // A colour without an effect of its own falls back to the shared one; colour 3 first tries
    // "ye_dead_3".
    if (!hasParticle(name)) name = "elements_dead_effect_2";
    // Both effects go on the parent, so they neither shrink with the sprite nor leave with it.
    addParticleEffect(name, getParent(), 19, nullptr, true);
    addSpineEffect("gem", "dead", getParent(), 38, nullptr, 0.0f);
}

// ---- cloning ----

TileSprite* TileSprite::clone(bool flag) const {
    // Only the copy's flag differs; the sprite's own property stays as it is.
    Property copy = property;
    copy.flag = flag;
    return clone(copy);
}

TileSprite* TileSprite::clone(const Property& from) const {
    TileSprite* copy = create(from);
    if (!copy) return nullptr;
    copy->setPosition(getPosition());
    copy->setLocalZOrder(getLocalZOrder());
    copy->setVisible(isVisible());
    // Keeps the twin's skeleton in step with this one. The queue, locks and pause are not carried
    // over.
    copy->setTime(getTime());
    for (eng::Node* carried : getSlotChildren()) {
        // Only carried tile sprites are cloned, along with what they carry in turn; other nodes
        // are left out.
        auto* sprite = dynamic_cast<TileSprite*>(carried);
        if (TileSprite* twin = sprite ? sprite->clone() : nullptr) copy->addSlotChild(twin);
    }
    return copy;
}

// ---- the skeleton ----

void TileSprite::setTime(float t) {
    if (spine) spine->getSkeletonAnimation()->setTime(t);
}

float TileSprite::getTime() const {
    // Without a skeleton the time reads as 0, and setTime does nothing.
    return spine ? spine->getSkeletonAnimation()->getTime() : 0.0f;
}

qz::SkeletonAnimation* TileSprite::getSkeletonAnimation() const {
    return spine ? spine->getSkeletonAnimation() : nullptr;
}

void TileSprite::setFlipX(bool flip) {
    if (spine) spine->setSkeletonFlipX(flip);
}

void TileSprite::setFlipY(bool flip) {
    if (spine) spine->setSkeletonFlipY(flip);
}

// ---- slot children: the skeleton node carries them ----

eng::Node* TileSprite::getSlotChild(const std::string& slot) const {
    return spine ? spine->getSlotChild(slot) : nullptr;
}

std::vector<eng::Node*> TileSprite::getSlotChildren(const std::string& slot) const {
    if (!spine) return {};
    std::vector<eng::Node*> children = spine->getSlotChildren(slot);
    // They stay on the slot, which keeps them alive.
    for (eng::Node* child : children) child->release();
    return children;
}

bool TileSprite::addSlotChild(const std::string& slot, eng::Node* node) {
    return spine && spine->addSlotChild(slot, node);
}

void TileSprite::removeSlotChild(const std::string& slot, bool cleanup) {
    if (spine) spine->removeSlotChild(slot, cleanup);
}

eng::Node* TileSprite::shiftSlotChild(const std::string& slot, bool cleanup) {
    return spine ? spine->shiftSlotChild(slot, cleanup) : nullptr;
}

void TileSprite::removeAllSlotChildren(const std::string& slot, bool cleanup) {
    if (spine) spine->removeSlotAllChildren(slot, cleanup);
}

eng::Node* TileSprite::pushSlotChild(const std::string& slot, GameBoardLogic* logic, const IntCoord& c,
                                     TileZOrder layer) {
    // All is checked before the view gives up the piece, because a piece erased without a slot to
    // go to would be lost.
    if (!spine || !spine->findSlot(slot) || !logic || !logic->view) return nullptr;
    TileSprite* taken = logic->view->eraseTileSprite(c, layer);
    if (!taken) return nullptr;
    // Removing it from its parent may drop the last hold; this one bridges the gap until the slot
    // has it.
    taken->retain();
    // Without cleanup its running actions and timers survive the move.
    taken->removeFromParentAndCleanup(false);
    spine->addSlotChild(slot, taken);
    taken->setPosition(0.0f, 0.0f);
    // The z order records the layer it came from, which is how pullSlotChild finds it again.
    taken->setLocalZOrder(layer);
    taken->release();
    return taken;
}

TileSprite* TileSprite::pullSlotChild(const std::string& slot, GameBoardLogic* logic, const IntCoord& c,
                                      TileZOrder layer) {
    if (!spine || !logic || !logic->view) return nullptr;
    for (eng::Node* carried : getSlotChildren(slot)) {
        auto* sprite = dynamic_cast<TileSprite*>(carried);
        // The first tile sprite of the wanted layer is taken; the others stay in the slot.
        if (!sprite || sprite->getLocalZOrder() != layer) continue;
        // Held between leaving the slot and joining the view.
        sprite->retain();
        sprite->removeFromParentAndCleanup(false);
        logic->view->setTileSprite(c, layer, sprite, eng::Vec2());
        sprite->release();
        return sprite;
    }
    return nullptr;
}

// ---- effects ----

qz::ParticleGroup* TileSprite::addParticleEffect(int state, eng::Node* parent, int z,
                                                 const std::function<void()>& done, bool callWhenMissing) {
    auto it = particleNames.find(state);
    // A state with no named effect ends here: done is not called, whatever callWhenMissing says.
    if (it == particleNames.end()) return nullptr;
    return addParticleEffect(it->second, parent, z, done, callWhenMissing);
}

qz::ParticleGroup* TileSprite::addParticleEffect(const std::string& name, eng::Node* parent, int z,
                                                 const std::function<void()>& done, bool callWhenMissing) {
    // An unknown name is not asked of the manager; it counts as a missing effect.
    qz::ParticleGroup* group = hasParticle(name)
                                   ? qz::ExtendParticleDataManager::getInstance()->createParticleGroupByName(name)
                                   : nullptr;
    if (group) {
        addEffect(parent, group, z);
        // A group that never ends (looping or self-keeping emitters) would hold the continuation for good.
        if (done && groupEnds(*group))
            group->finishedCallback = [done](qz::ParticleGroup*) { done(); };
        else if (done)
            scheduleOnce(done, MISSING_EFFECT_DELAY, parent);
    } else if (done && callWhenMissing) {
        // The timer sits on the parent where one is given, so the continuation doesn't depend on
        // this sprite staying.
        scheduleOnce(done, MISSING_EFFECT_DELAY, parent);
    }
    return group;
}

qz::ParticleGroup* TileSprite::addAnyParticleEffect(const std::vector<std::string>& names, eng::Node* parent,
                                                    int z, const std::function<void()>& done,
                                                    bool callWhenMissing) {
    qz::ParticleGroup* first = nullptr;
    for (const std::string& name : names) {
        // Every name is played, not just the first that exists. Each gets the same continuation,
        // so three names can run it three times.
        qz::ParticleGroup* group = addParticleEffect(name, parent, z, done, callWhenMissing);
        if (!first) first = group;
    }
    return first;
}

bool TileSprite::groupEnds(const qz::ParticleGroup& group) {
    // The group leaves once every layer has lost all its emitters; only finite, self-removing ones go.
    if (group.getLayers().empty()) return false;
    for (const auto& layer : group.getLayers()) {
        if (layer.second->getEmitters().empty()) return false;
        for (const auto& emitter : layer.second->getEmitters()) {
            const qz::ExtendParticleData* record = emitter.second->getExtendParticleData();
            // One looping, self-keeping or recordless emitter makes the whole group endless.
            if (!record || record->loop || !record->autoRemoveOnFinish) return false;
        }
    }
    return true;
}

bool TileSprite::hasParticle(const std::string& name) {
    return qz::ExtendParticleDataManager::getInstance()->isParticleGroup(name);
}

qz::Spine* TileSprite::addSpineEffect(const std::string& skeleton, const std::string& animation,
                                      eng::Node* parent, int z, const std::function<void()>& done,
                                      float removeDelay) {
    qz::Spine* effect = qz::Spine::create(skeleton);
    if (!effect || !effect->findAnimation(animation)) {
        // With no animation to complete, a timer runs the continuation, and the effect isn't added
        // to the parent.
        if (done) scheduleOnce(done, MISSING_EFFECT_DELAY, parent);
        return effect;
    }
    addEffect(parent, effect, z);
    effect->setAnimation(0, animation, false);
    // Posted: the node leaves its parent outside its own update.
    effect->setCompleteListener([](skel::TrackEntry*) {}, [effect, done, removeDelay](skel::TrackEntry*) {
        // Cleared first, so that the continuation runs once even if the effect stays for
        // removeDelay.
        effect->setCompleteListener(nullptr, nullptr);
        if (done) done();
        // Shorter delays count as none.
        if (removeDelay > 0.01f)
            effect->runAction(eng::Sequence::create({eng::DelayTime::create(removeDelay), eng::RemoveSelf::create()}));
        else
            effect->removeFromParent();
    });
    return effect;
}

qz::AniPlayer* TileSprite::addAniPlayerEffect(const std::string& effect, eng::Node* parent, int z,
                                              const std::function<void()>& done) {
    return addAniPlayerEffect(effect, qz::ANI_PLAY_ONCE, parent, z, done);
}

qz::AniPlayer* TileSprite::addAniPlayerEffect(const std::string& effect, qz::AniPlayState state, eng::Node* parent,
                                              int z, const std::function<void()>& done) {
    auto* table = zub::RunDataManager::getInstance()->find<zub::RDEffectData>();
    const zub::Effect* record = table ? table->getEffectByName(effect) : nullptr;
    if (!record) {
        // No such effect: nothing shows, and the caller's chain still goes on.
        if (done) scheduleOnce(done, MISSING_EFFECT_DELAY, parent);
        return nullptr;
    }
    // A copy, so that the play state set here doesn't change the table's record.
    qz::AnimationID id = record->animation;
    id.playState = state;
    return addAniPlayerEffect(id, parent, z, done);
}

qz::AniPlayer* TileSprite::addAniPlayerEffect(const qz::AnimationID& id, eng::Node* parent, int z,
                                              const std::function<void()>& done) {
    qz::AniPlayer* player = qz::AniPlayer::create(id);
    if (!player) {
        if (done) scheduleOnce(done, MISSING_EFFECT_DELAY, parent);
        return nullptr;
    }
    addEffect(parent, player, z);
    // Players in other play states stay until someone else removes them.
    bool leaves = id.playState == qz::ANI_PLAY_ONCE;
    // The player outlives the sprite on another parent: nothing here may reach the sprite.
    player->setPlayOverFunction([player, done, leaves](void*) {
        if (done) done();
        // The removal waits on a timer of the player's own, so it doesn't leave its parent inside
        // its own callback.
        if (leaves) onceOn(player, [player] { player->removeFromParent(); }, MISSING_EFFECT_DELAY);
    });
    return player;
}

void TileSprite::addEffect(eng::Node* parent, eng::Node* effect, int z) {
    if (!effect) return;
    // Without a parent the effect sits at the centre of this sprite and moves with it.
    if (!parent || parent == this) {
        effect->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
        addChild(effect, z);
    } else if (parent == getParent()) {
        // A sibling shares this sprite's coordinates, so its position can be taken as it is.
        effect->setPosition(getPosition());
        parent->addChild(effect, z);
    } else {
        // Any other parent has its own coordinates; the effect goes to its centre, and the caller
        // moves it if need be.
        effect->setPosition(parent->getContentSize().width / 2.0f, parent->getContentSize().height / 2.0f);
        parent->addChild(effect, z);
    }
}

void TileSprite::performRemoveParticleEffect(qz::ParticleGroup* group) {
    // A group without a parent has nothing to be removed from.
    if (!group || !group->getParent()) return;
    // Keeps the group valid until the posted call, even if it finishes and leaves its parent
    // first.
    group->retain();
    eng::Director::getInstance()->getScheduler()->performFunctionInGameThread([group] {
        group->removeFromParent();
        group->release();
    });
}

void TileSprite::scheduleOnce(const std::function<void()>& call, float delay, eng::Node* on) {
    // The node carrying the timer decides its life: a call placed on another node can outlast this
    // sprite, so it must not rely on it.
    onceOn(on ? on : this, call, delay);
}

void TileSprite::playSound() {
    playSound(Animation::State::stand);
}

void TileSprite::playSound(int state) {
    auto it = soundNames.find(state);
    // A state without a sound is silent.
    if (it != soundNames.end()) playSound(it->second);
}

void TileSprite::playSound(const std::string& file) {
    qz::SoundManager::getInstance()->playSound(file, false, 1.0f, nullptr);
}

void TileSprite::shake() {
    // The three values are duration, delay and interval, in that order.
    if (shakeEnabled) shake(shakeParams[0], shakeParams[1], shakeParams[2]);
}

// The looks' generator: drawn play makes the rules' draws that undrawn play makes.
void TileSprite::shake(float duration, float delay, float interval) {
    // The whole running scene shakes, not just this sprite.
    Tools::shakeNode(eng::Director::getInstance()->getRunningScene(), duration, delay, interval,
                     [] { return static_cast<unsigned>(looksRandom()()); });
}

// ---- node ----

void TileSprite::setPosition(const eng::Vec2& position) {
    // Stored before the move, so lastPosition is where the sprite was prior to the latest call.
    lastPosition = getPosition();
    eng::Node::setPosition(position);
}

void TileSprite::setPosition(float x, float y) {
    lastPosition = getPosition();
    eng::Node::setPosition(x, y);
}

void TileSprite::setPositionX(float x) {
    lastPosition = getPosition();
    eng::Node::setPositionX(x);
}

void TileSprite::setPositionY(float y) {
    // Each axis counts as a move of its own: from (10, 20), setting x to 30 and then y to 40
    // leaves (30, 20) as the last position.
    lastPosition = getPosition();
    eng::Node::setPositionY(y);
}

eng::Node* TileSprite::getDebugLayer() const {
    return debugLayer;
}
