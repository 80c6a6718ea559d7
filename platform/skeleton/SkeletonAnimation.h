#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/nodes/Node.h"
#include "engine/render/BlendFunc.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonClipping.h"

namespace skel {

class Atlas;

// The engine node of one skeleton: steps its animation state each frame and draws its slots in
// draw order, calling the clipping hooks as it goes (with or without a renderer).
class SkeletonAnimation : public eng::Node {
public:
    using EntryListener = std::function<void(TrackEntry*)>;
    using EventListener = std::function<void(TrackEntry*, const Event*)>;

    static SkeletonAnimation* createWithData(SkeletonData* data, bool ownsData = false);
    // Null, with the reason logged by the readers, when either file does not load.
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonPath, const std::string& atlasPath,
                                                 float scale = 1.0f);
    ~SkeletonAnimation() override;

    bool initWithData(SkeletonData* data, bool ownsData);
    bool initWithJsonFile(const std::string& jsonPath, const std::string& atlasPath, float scale);

    // Advances by the step times the time scale, then poses the skeleton.
    void update(float dt) override;
    // The slot walk and its hooks run on frames that draw nothing too.
    using eng::Node::visit;
    void visit(eng::Renderer* renderer, const eng::AffineTransform& parentTransform, uint32_t parentFlags) override;
    void draw(eng::Renderer* renderer, const eng::AffineTransform& transform, uint32_t flags) override;

    Skeleton* getSkeleton() const { return _skeleton.get(); }
    AnimationState* getState() const { return _state.get(); }
    SkeletonData* getSkeletonData() const { return _data; }
    bool ownsSkeletonData() const { return _ownedData != nullptr; }
    Atlas* getAtlas() const { return _atlas.get(); }

    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int track = 0) const { return _state->getCurrent(track); }
    void clearTrack(int track = 0) { _state->clearTrack(track); }
    void clearTracks() { _state->clearTracks(); }

    float getTimeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }
    // False, with nothing changed, for a skin the data does not have.
    bool setSkin(const std::string& name);
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _skeleton->scaleX < 0; }
    bool isFlippedY() const { return _skeleton->scaleY < 0; }
    // The world pose of the bones, in the node's space.
    void updateWorldTransform() { _skeleton->updateWorldTransform(); }

    const eng::BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const eng::BlendFunc& blend) { _blendFunc = blend; }

    void setStartListener(EntryListener f) { _start = std::move(f); }
    void setInterruptListener(EntryListener f) { _interrupt = std::move(f); }
    void setEndListener(EntryListener f) { _end = std::move(f); }
    void setCompleteListener(EntryListener f) { _complete = std::move(f); }
    void setDisposeListener(EntryListener f) { _dispose = std::move(f); }
    void setEventListener(EventListener f) { _event = std::move(f); }
    // A completion listener of one entry alone.
    void setTrackCompleteListener(TrackEntry* entry, EntryListener f);

protected:
    SkeletonAnimation() = default;

    // Around the slots a clipping attachment covers: called at the clipping slot, and after every
    // slot, drawn or not. The defaults clip the slots from the clipping slot to its end slot; an end
    // slot not drawn after the clipping slot clips nothing.
    virtual void clipStart(eng::Renderer* renderer, const eng::AffineTransform& transform, uint32_t flags, Slot* slot);
    virtual void clipEnd(eng::Renderer* renderer, const eng::AffineTransform& transform, uint32_t flags, Slot* slot);
    // Every animation-state event; the default calls the listeners set above.
    virtual void onAnimationStateEvent(TrackEntry* entry, EventType type, const Event* event);

private:
    void drawRegion(eng::Renderer* renderer, const eng::AffineTransform& transform, const Slot& slot,
                    const RegionAttachment& region);

    SkeletonClipping _clipping;
    std::unique_ptr<Atlas> _atlas;
    std::unique_ptr<SkeletonData> _ownedData;
    SkeletonData* _data = nullptr;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    float _timeScale = 1.0f;
    eng::BlendFunc _blendFunc = eng::BlendFunc::ALPHA_PREMULTIPLIED;
    EntryListener _start, _interrupt, _end, _complete, _dispose;
    EventListener _event;
};

}  // namespace skel
