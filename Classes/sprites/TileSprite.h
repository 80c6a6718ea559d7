#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "board/AnimalTypeConfig.h"
#include "board/IntCoord.h"
#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "engine/nodes/Node.h"
#include "engine/sprites/AutoPolygon.h"
#include "zubCore/component/animation/AnimationID.h"

class GameBoardActionDataSet;
class GameBoardLogic;
class GameBoardView;
class GameItemData;
namespace eng {
class BezierTo;
class LayerColor;
class Sprite;
class SpriteFrame;
}  // namespace eng
namespace qz {
class AniPlayer;
class ParticleGroup;
class SkeletonAnimation;
class Spine;
}  // namespace qz
namespace skel {
struct EventData;
}

// The base of everything drawn in a board cell: a 70 x 70 node centred on its
// cell, showing its item with a skeleton or a plain image and a particle
// group, and playing its visual changes through a queue of requests. Callers
// only say show, broken, bomb, fly ... with a continuation; the class decides
// the look and reports back, and the base pops the request and starts the next.
class TileSprite : public eng::Node {
public:
    static constexpr float SIZE = 70.0f;
    static const char* const DEFAULT_SLOT_NAME;
    // A request whose class draws nothing for its state completes after this.
    static constexpr float UNPLAYED_DELAY = 0.2f;
    // A completion handed to an effect that cannot be made runs after this.
    static constexpr float MISSING_EFFECT_DELAY = 0.1f;

    // What a sprite is made from; kept so that the sprite can be cloned.
    struct Property {
        TileConst kind = 0;
        AnimalTypeConfig color = 0;
        int level = -1;
        // Asks for the bonus skeleton in place of the stand one.
        bool flag = false;
        std::vector<int> params;
    };

    // A request on the queue. Setters chain.
    struct Animation {
        struct State {
            enum : int {
            stand = 1,
            show = 2,
            bomb = 4,
            recover = 5,
            broken = 6,
            sleep = 7,
            active = 8,
            color = 9,
            transform = 10,
            fly = 11,
            bonus = 12,
            destroy = 13,
            locked = 14,
            };
        };
        using Callback = std::function<void(int, int)>;

        IntCoord coord{0, 0, 0};
        IntCoord coord2{0, 0, 0};
        TileConst type = 0;
        bool cleanup = false;
        int state = 0;
        int times = 1;
        AnimalTypeConfig color = 0;
        GameBoardLogic* logic = nullptr;
        GameBoardActionDataSet* action = nullptr;
        std::vector<Callback> callbacks;

        Animation& setCoord(const IntCoord& c);
        Animation& setCoord(const std::vector<IntCoord>& cells);
        Animation& setCoord(const std::vector<int>& ints);
        Animation& setType(TileConst value);
        Animation& setCleanup(bool value);
        Animation& setTimes(int value);
        Animation& setColor(AnimalTypeConfig value);
        Animation& setAction(GameBoardActionDataSet* value);
        Animation& setLogic(GameBoardLogic* value);
        Animation& setLogic(GameBoardView* view);
        Animation& setCallback(const Callback& callback);
        Animation& setCallback(const std::function<void(int)>& callback);
        Animation& setCallback(const std::function<void()>& callback);
        Animation& setOnCompleted(const std::function<void()>& callback) { return setCallback(callback); }
        Animation& setOnCompleted(const std::function<void(int)>& callback) { return setCallback(callback); }
        // Every callback in order with (state, value).
        void operator()(int value) const;
        void merge(const Animation& other);
    };

    // --- factories (TileSpriteFactory.cpp) ---

    // Null for kinds 0 and 337 and when the class cannot be set up.
    static TileSprite* create(const Property& property);
    static TileSprite* create(TileConst kind, const std::vector<int>& params = {});
    static TileSprite* create(TileConst kind, AnimalTypeConfig color, const std::vector<int>& params = {});
    static TileSprite* create(TileConst kind, AnimalTypeConfig color, bool flag, const std::vector<int>& params);
    static TileSprite* create(TileConst kind, bool flag, const std::vector<int>& params);
    // A bare node that draws nothing.
    static TileSprite* create();
    // The sprite of one drawing layer of a cell; null where that layer shows nothing.
    static TileSprite* create(GameItemData* cell, TileZOrder layer, bool flag);
    // The Property that layer of the cell is drawn from; kind 0 when it shows nothing.
    static Property propertyFor(const GameItemData* cell, TileZOrder layer, bool flag);
    void debugLayerEnable(bool on);

    // --- the virtual operations every class may refine ---

    virtual void refreshWithLogic(GameBoardLogic* logic, GameItemData* cell);
    virtual void show(const Animation& request) { addAnimation(Animation::State::show, request); }
    virtual void broken(const Animation& request) { addAnimation(Animation::State::broken, request); }
    virtual void bomb(const Animation& request) { addAnimation(Animation::State::bomb, request); }
    virtual void recover(const Animation& request) { addAnimation(Animation::State::recover, request); }
    virtual void active(const Animation& request) { addAnimation(Animation::State::active, request); }
    virtual void sleep(const Animation& request) { addAnimation(Animation::State::sleep, request); }
    virtual void color(const Animation& request) { addAnimation(Animation::State::color, request); }
    virtual void fly(const Animation& request) { addAnimation(Animation::State::fly, request); }
    virtual void destroy(const Animation& request) { addAnimation(Animation::State::destroy, request); }
    virtual void transform(const Animation& request) { addAnimation(Animation::State::transform, request); }
    virtual int getLevel() const { return 0; }
    virtual void setLevel(int) {}
    virtual int getMaxLevel() const { return 0; }
    virtual bool init(const Property& property);
    bool init() override { return eng::Node::init(); }
    virtual int& getLocalZOrderOffset() { return localZOrderOffset; }
    // Flip the skeleton; nothing without one.
    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    virtual skel::EventData* findEventData(int /*state*/) const { return nullptr; }
    virtual bool hasBrotherAt(const IntCoord&, GameBoardLogic*) { return false; }

    // --- plain forms ---

    void show() { show(Animation()); }
    void broken() { broken(Animation()); }
    void bomb() { bomb(Animation()); }
    void recover() { recover(Animation()); }
    void active() { active(Animation()); }
    void sleep() { sleep(Animation()); }
    void fly() { fly(Animation()); }
    void destroy() { destroy(Animation()); }
    void transform() { transform(Animation()); }
    void color(AnimalTypeConfig value) { color(Animation().setColor(value)); }

    // --- the queue ---

    void addAnimation(int state, const Animation& request);
    // True when nothing is left to play of the front request (it may have been popped now).
    bool popAnimation();
    void delayPlayAnimation(float delay) { delayPlayAnimation(nullptr, delay); }
    void delayPlayAnimation(const std::function<void()>& before, float delay);
    void performPlayAnimation();
    void pauseAnimation();
    void resumeAnimation();
    void lockAnimation();
    void unlockAnimation();
    // A brief highlight, only on an idle sprite.
    void shine(int n);
    const std::deque<Animation>& getAnimations() const { return animations; }
    bool isPaused() const { return paused; }
    int getLockCount() const { return lockCount; }
    int getFinishedState() const { return finishedState; }

    // --- cloning ---

    TileSprite* clone() const { return clone(property); }
    TileSprite* clone(bool flag) const;
    TileSprite* clone(const Property& from) const;

    // --- skeleton and slot children; without a skeleton they do nothing ---

    void setTime(float t);
    float getTime() const;
    qz::Spine* getSpine() const { return spine; }
    qz::SkeletonAnimation* getSkeletonAnimation() const;
    eng::Node* getSlotChild(const std::string& slot = DEFAULT_SLOT_NAME) const;
    std::vector<eng::Node*> getSlotChildren(const std::string& slot = DEFAULT_SLOT_NAME) const;
    // False when the node could not be attached (no node, no skeleton or no such slot).
    bool addSlotChild(eng::Node* node) { return addSlotChild(DEFAULT_SLOT_NAME, node); }
    bool addSlotChild(const std::string& slot, eng::Node* node);
    void removeSlotChild(const std::string& slot = DEFAULT_SLOT_NAME, bool cleanup = true);
    eng::Node* shiftSlotChild(const std::string& slot = DEFAULT_SLOT_NAME, bool cleanup = true);
    void removeAllSlotChildren(const std::string& slot = DEFAULT_SLOT_NAME, bool cleanup = true);
    eng::Node* pushSlotChild(const std::string& slot, GameBoardLogic* logic, const IntCoord& c, TileZOrder layer);
    TileSprite* pullSlotChild(const std::string& slot, GameBoardLogic* logic, const IntCoord& c,
                              TileZOrder layer);

    // --- effects ---

    qz::ParticleGroup* addParticleEffect(int state, eng::Node* parent, int z,
                                         const std::function<void()>& done, bool callWhenMissing);
    qz::ParticleGroup* addParticleEffect(const std::string& name, eng::Node* parent, int z,
                                         const std::function<void()>& done, bool callWhenMissing);
    qz::ParticleGroup* addAnyParticleEffect(const std::vector<std::string>& names, eng::Node* parent, int z,
                                            const std::function<void()>& done, bool callWhenMissing);
    static bool hasParticle(const std::string& name);
    // Whether the group reaches its end and calls its finished callback.
    static bool groupEnds(const qz::ParticleGroup& group);
    // Plays the skeleton's animation once, then calls done and leaves after the delay.
    qz::Spine* addSpineEffect(const std::string& skeleton, const std::string& animation, eng::Node* parent,
                              int z, const std::function<void()>& done, float removeDelay);
    // The named effect of the effect table, played once.
    qz::AniPlayer* addAniPlayerEffect(const std::string& effect, eng::Node* parent, int z,
                                      const std::function<void()>& done);
    qz::AniPlayer* addAniPlayerEffect(const std::string& effect, qz::AniPlayState state, eng::Node* parent, int z,
                                      const std::function<void()>& done);
    qz::AniPlayer* addAniPlayerEffect(const qz::AnimationID& id, eng::Node* parent, int z,
                                      const std::function<void()>& done);
    void addEffect(eng::Node* parent, eng::Node* effect, int z);
    void performRemoveParticleEffect(qz::ParticleGroup* group);
    // The call, holding the sprite alive for as long as it is kept: for continuations that wait on
    // nodes other than the sprite.
    std::function<void()> keptAlive(const std::function<void()>& call);
    // A one-shot call on the node (the sprite when none), under a key of its own.
    void scheduleOnce(const std::function<void()>& call, float delay, eng::Node* on = nullptr);
    void playSound();
    void playSound(int state);
    void playSound(const std::string& file);
    void shake();
    void shake(float duration, float delay, float interval);

    // --- drawing (TileSpriteDrawing.cpp) ---

    qz::Spine* createSpine();
    qz::Spine* createSpine(int state);
    eng::Sprite* createSprite();
    eng::Sprite* createSprite(const std::string& frame, eng::Sprite* existing);
    int brotherStatusAtAround(const IntCoord& c, GameBoardLogic* logic, const std::vector<IntCoord>& cells);
    void seamlessWithLogic(const IntCoord& c, GameBoardLogic* logic, const std::vector<IntCoord>& cells);
    void seamlessAroundWithLogic(const IntCoord& c, GameBoardLogic* logic, TileZOrder layer,
                                 const std::vector<IntCoord>& cells);
    void strokeWithLogic(const IntCoord& c, GameBoardLogic* logic);
    void strokeAroundWithLogic(const IntCoord& c, GameBoardLogic* logic, TileZOrder layer);
    // The corner images for a set of neighbour flags (upper-left, upper-right, lower-left, lower-right).
    static std::array<int, 4> seamlessImages(int flags);
    // The twelve stroke images for a set of neighbour flags; 0 draws no piece.
    static std::array<int, 12> strokeImages(int flags);
    // An arc move of the duration from a to b, bulging by the angle to one side.
    static eng::BezierTo* bezierTo(float duration, const eng::Vec2& a, const eng::Vec2& b, float angle, bool side);
    static const eng::PolygonInfo& getBubblesPolygonInfo(eng::SpriteFrame* frame);
    void popBonusAnimation();

    // Kinds whose skeleton did not load, not tried again.
    static std::map<TileConst, bool> usingSpine;
    static std::map<std::array<int, 4>, eng::PolygonInfo> polygons;
    // The generator of the looks' random choices (never the rules'); the board view seeds it.
    static std::mt19937& looksRandom();

    // --- node ---

    void setPosition(const eng::Vec2& position) override;
    void setPosition(float x, float y) override;
    void setPositionX(float x) override;
    void setPositionY(float y) override;
    void update(float) override {}

    const Property& getProperty() const { return property; }
    TileConst getKind() const { return property.kind; }
    AnimalTypeConfig getColor() const { return property.color; }
    eng::Sprite* getImage() const { return image; }
    qz::ParticleGroup* getStandParticle() const { return standParticle; }
    const eng::Vec2& getLastPosition() const { return lastPosition; }
    eng::Node* getDebugLayer() const;

    // Made by the factories, which set it up; a sprite built otherwise has no Property.
    TileSprite() = default;

protected:
    virtual void initialize() {}
    virtual void initAnimation();
    virtual bool initSpine();
    virtual bool initParticle();
    virtual bool initSprite();
    // Puts the plain image on the sprite, fitted to the cell (or the sprite to it).
    void placeImage();
    virtual bool initLabel() { return false; }
    virtual void layout() {}
    virtual void updateSkin() {}
    // The base draws no state: the request completes after a short wait, so that its caller goes on.
    virtual void playAnimation();
    virtual bool mergeAnimation(const Animation&) { return false; }
    virtual void standAnimation() {}
    virtual void shineAnimation(int) {}
    virtual void playDestroyAnimation();
    virtual void onPauseAnimation() {}
    virtual void onResumeAnimation() {}

    // Runs the call at the scheduler's next pass, out of the current call chain (a skeleton's own
    // update, say); the sprite stays alive until then.
    void performLater(const std::function<void()>& call);
    // The name with the number in place of its "%d".
    static std::string numberedName(const char* pattern, int n);
    // The front request's callbacks with (state, 0), once: they are cleared, so the request's end
    // does not call them again. For looks that report their moment before they end.
    void reportFront();

    // Plays the skeleton's animation once on the track and calls then when it completes (out of
    // the skeleton's update). False, with nothing started, without a skeleton or that animation.
    bool playOnce(int track, const std::string& name, const std::function<void()>& then);

    // The playing protocol of a class that draws one state: its look for that state; a request of
    // any other state completes at once.
    void playOneState(int state, const std::function<void()>& look);

    // The front request after popAnimation said it is still to be played; null otherwise.
    Animation* playFront();
    // For a state the class draws nothing for: the request completes after a short wait
    // (logged once per kind and state), so that requests behind it and its caller go on.
    void completeUnplayed(const Animation& front);
    // The stand-in of a look without artwork: playAnimation after the delay, as an action under
    // the tag, so that a request cutting it short can stop it.
    void playAnimationAfter(float delay, int tag);
    // A request arriving during a show at the front cuts it short: stop ends the show's look, the
    // show reports 0 once and the request plays next. False (nothing done) when no show is in front.
    bool cutShortShow(const Animation& request, const std::function<void()>& stop);
    // Plays the skeleton's animation once on track 0, then goes on with the queue; false, with
    // nothing played, without a skeleton or that animation.
    bool playOnceThenNext(const std::string& animation);
    // Loops the animation on track 0 when the skeleton has it.
    void loopAnimation(const std::string& animation);

    bool fitToCell = true;
    Property property;
    eng::LayerColor* debugLayer = nullptr;
    qz::Spine* spine = nullptr;
    qz::ParticleGroup* standParticle = nullptr;
    eng::Sprite* image = nullptr;
    eng::Node* label = nullptr;
    std::map<int, std::string> spineNames;
    std::map<int, std::string> particleNames;
    std::map<int, std::string> soundNames;
    std::string skinName;
    std::array<eng::Sprite*, 4> seamlessSprites{};
    std::string frameFolder;
    std::string effectSpineName;
    std::array<eng::Sprite*, 12> strokeSprites{};
    std::string strokeFolder;
    bool shakeEnabled = true;
    std::array<float, 3> shakeParams{};
    std::deque<Animation> animations;
    bool paused = false;
    int lockCount = 0;
    int finishedState = 0;
    eng::Vec2 lastPosition;
    int localZOrderOffset = 0;

private:
    // Gives the border piece the frame, making it on first use; false when the frame is not cached.
    bool placePiece(eng::Sprite*& piece, const std::string& frame, const eng::Vec2& anchor, bool mirrored);
};
