#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Vec2.h"
#include "skeleton/SkeletonAnimation.h"

namespace skel {
class Timeline;
class RotateTimeline;
}  // namespace skel

namespace qz {

class ClippingNode;
class SpineAnimationData;

// The framework's skeleton node: made by name from the shared skeleton cache, plays the sounds of
// audio events, hangs engine nodes on slots (drawn in the slot's place, clipped with it) and edits
// its skeleton at run time.
class SkeletonAnimation : public skel::SkeletonAnimation {
public:
    // The description of an image region put on a region attachment.
    struct Region {
        float u = 0, v = 0, u2 = 1, v2 = 1;
        float x = 0, y = 0, width = 0, height = 0;
        float offsetX = 0, offsetY = 0;
        float originalWidth = 0, originalHeight = 0;
        bool rotate = false;
    };
    using Keys = std::vector<std::pair<float, float>>;  // (time, angle)

    // Null when the skeleton of that name does not load.
    static SkeletonAnimation* createWithFile(const std::string& name);
    static SkeletonAnimation* createWithData(const std::shared_ptr<SpineAnimationData>& record);
    static SkeletonAnimation* createWithData(skel::SkeletonData* data, bool ownsData);
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonPath, const std::string& atlasPath,
                                                 float scale = 1.0f);
    ~SkeletonAnimation() override;

    // Null when the node owns its skeleton data; else a node over the same data at this one's time.
    SkeletonAnimation* clone() const;
    const std::shared_ptr<SpineAnimationData>& getRecord() const { return _record; }

    // The skeleton's time divided by the node's time scale; setTime steps by t seconds.
    virtual float getTime() const;
    virtual void setTime(float t);

    virtual skel::Skin* findSkin(const std::string& name) const;
    virtual skel::EventData* findEventData(const std::string& name) const;
    // The first keyed event of that name in the entry's animation.
    virtual const skel::Event* findEvent(skel::TrackEntry* entry, const std::string& name) const;
    virtual skel::EventData* findSoundEventData() const;
    virtual skel::EventData* findSoundEventData(const std::string& name) const;
    virtual const skel::Event* findSoundEvent(skel::TrackEntry* entry) const;
    virtual const skel::Event* findSoundEvent(skel::TrackEntry* entry, const std::string& name) const;
    using skel::SkeletonAnimation::setSkin;
    bool setSkin(const char* name) { return setSkin(std::string(name ? name : "")); }

    // Plays the track's entry the other way, from its end (or start when it now runs forwards).
    virtual skel::TrackEntry* reverseAnimation(int track);
    // Ends the track's entry now when one is queued after it; answers the queued entry.
    virtual skel::TrackEntry* nextAnimation(int track);
    // Bone positions in the node's space; (0, 0) for an unknown name.
    eng::Vec2 getSlotPosition(const std::string& slotName) const;
    eng::Vec2 getBonePosition(const std::string& boneName) const;
    void setAliasTexParameters();
    // 0 to 14 by the timeline's exact class, -1 for any other.
    static int timelineType(const skel::Timeline* timeline);

    // Slot containers and slot nodes. Index forms answer null (or do nothing) for an index outside
    // the skeleton's slots; name and slot forms for an unknown slot.
    ClippingNode* getClipNode(int slotIndex);
    ClippingNode* getClipNode(const std::string& slotName);
    ClippingNode* findClipNode(int slotIndex) const;
    ClippingNode* findClipNode(const std::string& slotName) const;
    virtual eng::Node* findSlotNode(int slotIndex) const;
    virtual eng::Node* findSlotNode(const std::string& slotName) const;
    virtual eng::Node* findSlotNode(const skel::Slot* slot) const;
    virtual eng::Node* getSlotNode(int slotIndex);
    virtual eng::Node* getSlotNode(const std::string& slotName);
    virtual eng::Node* getSlotNode(const skel::Slot* slot);
    virtual void removeSlotNode(int slotIndex);
    virtual void removeSlotNode(const std::string& slotName);
    virtual void removeSlotNode(const skel::Slot* slot);
    // Draws the slot's container now, as after the slot's own image.
    virtual void drowSlotNode(eng::Renderer* renderer, const eng::AffineTransform& transform, uint32_t flags,
                              skel::Slot* slot);

    // Run-time editing. Animations added belong to the shared skeleton data.
    skel::Animation* createAnimation(const std::string& name, const std::string& sourceName);
    virtual skel::Timeline* addRotateTimeline(skel::TrackEntry* entry, const std::string& slotName, const Keys& keys);
    skel::Timeline* addTimeline(skel::TrackEntry* entry, std::unique_ptr<skel::Timeline> timeline, float duration);
    void removeTimeline(skel::TrackEntry* entry, skel::Timeline* timeline);
    static float getTimelineDuration(const skel::Timeline* timeline);
    // A node holding a white polygon through the points, placed at their bounding box; an empty
    // node for no points.
    static eng::Node* createStencil(const std::vector<eng::Vec2>& points);
    // Shows a message box when the tracks' slot ranges do not rise with the track order.
    virtual void checkTrackIndex(int trackIndex, const std::string& animationName);

    void setGlobalZOrder(float z) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    void cleanup() override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void setCameraMask(unsigned short mask, bool applyChildren = true) override;

protected:
    SkeletonAnimation() = default;

    void clipStart(eng::Renderer* renderer, const eng::AffineTransform& transform, uint32_t flags,
                   skel::Slot* slot) override;
    void clipEnd(eng::Renderer* renderer, const eng::AffineTransform& transform, uint32_t flags,
                 skel::Slot* slot) override;
    void onAnimationStateEvent(skel::TrackEntry* entry, skel::EventType type, const skel::Event* event) override;

private:
    int slotIndexOf(const std::string& slotName) const;
    int slotIndexOf(const skel::Slot* slot) const;
    int slotCount() const;
    void placeSlotNode(const skel::Slot& slot, eng::Node& slotNode) const;
    uint8_t slotOpacity(const skel::Slot& slot) const;
    bool playAudioEvent(const skel::Event& event);

    std::shared_ptr<SpineAnimationData> _record;
    std::vector<ClippingNode*> _containers;
    std::map<std::string, int32_t> _playingSounds;
    bool _transitionFinished = false;
};

}  // namespace qz
