#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "zubCore/component/animation/AnimationID.h"
#include "zubCore/component/animation/PostGuarded.h"
#include "zubCore/component/cache/SkeletonAnimation.h"

namespace qz {

// A node that shows one skeleton (its only child) and forwards to it. Listeners it posts to the
// game thread run only while the node still exists.
class Spine : public eng::Node {
public:
    using EntryFunc = std::function<void(skel::TrackEntry*)>;
    using EventNameFunc = std::function<void(skel::TrackEntry*, const std::string& name)>;

    // Null when the skeleton does not load.
    static Spine* create(const std::string& name);
    // The skeleton named by the animation number, playing the action's animation on track 0,
    // looping when the play state is ANI_PLAY.
    static Spine* create(const AnimationID& id);
    // A new node over the same skeleton at the same time; null when that cannot be.
    Spine* clone() const;

    SkeletonAnimation* getSkeletonAnimation() const { return _skeleton; }

    skel::TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    skel::TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    skel::TrackEntry* getCurrent(int track = 0) const { return _skeleton->getCurrent(track); }
    // The name of what track 0 plays; empty when nothing.
    std::string getCurrentAnimationName() const;
    void clearTrack(int track = 0) { _skeleton->clearTrack(track); }
    skel::TrackEntry* reverseAnimation(int track = 0) { return _skeleton->reverseAnimation(track); }
    skel::TrackEntry* nextAnimation(int track = 0) { return _skeleton->nextAnimation(track); }
    void setTimeScale(float scale) { _skeleton->setTimeScale(scale); }
    void setSkeletonFlipX(bool flip) { _skeleton->setFlippedX(flip); }
    void setSkeletonFlipY(bool flip) { _skeleton->setFlippedY(flip); }
    // False, said in the log, for a skin the skeleton lacks.
    bool setSkin(const std::string& name);
    const std::string& getSkeletonName() const { return _name; }

    // On each completion: now runs at once with the entry, posted on the game thread's next turn.
    // An empty now clears both.
    void setCompleteListener(EntryFunc now, EntryFunc posted);
    bool hasCompleteListener() const { return _hasCompleteListener; }
    // Posted (guarded) when that entry completes.
    void setTrackCompleteListener(skel::TrackEntry* entry, EntryFunc f);
    // Keyed events by name; sound events play and never reach it. Empty clears.
    void setEventNameListener(EventNameFunc f);

    // Asking for an animation, slot or event the skeleton lacks says so in the log (once).
    skel::Animation* findAnimation(const std::string& name) const;
    skel::Slot* findSlot(const std::string& name) const;
    skel::EventData* findEventData(const std::string& name) const;
    const skel::Event* findEvent(skel::TrackEntry* entry, const std::string& name) const;
    const skel::Event* findSoundEvent(skel::TrackEntry* entry) const { return _skeleton->findSoundEvent(entry); }
    // Seconds from the animation's start to the event; 0 when either is unknown.
    float getEventTime(skel::TrackEntry* entry, const std::string& name) const;
    // 0 when unknown.
    float getAnimationDuration(skel::TrackEntry* entry) const;
    float getAnimationDuration(const std::string& name) const;
    int getAnimationsCount() const;

    // Slot children: nodes hung on the slot's node, drawn in the slot's place.
    bool addSlotChild(const std::string& slotName, eng::Node* child);
    eng::Node* getSlotChild(const std::string& slotName) const;
    // Detaches the first child. Without cleanup it is retained for the caller, who releases it;
    // with cleanup it is cleaned up and stays valid until the frame's release pool drains.
    eng::Node* shiftSlotChild(const std::string& slotName, bool cleanup = false);
    // Each one retained for the caller.
    std::vector<eng::Node*> getSlotChildren(const std::string& slotName) const;
    void removeSlotChild(const std::string& slotName, bool cleanup = true);
    void removeSlotAllChildren(const std::string& slotName, bool cleanup = true);
    eng::Vec2 getSlotPosition(const std::string& slotName) const { return _skeleton->getSlotPosition(slotName); }
    eng::Node* getSlotNode(const std::string& slotName) { return _skeleton->getSlotNode(slotName); }

    skel::Animation* createAnimation(const std::string& name, const std::string& sourceName) {
        return _skeleton->createAnimation(name, sourceName);
    }
    skel::Timeline* addRotateTimeline(skel::TrackEntry* entry, const std::string& slotName,
                                      const SkeletonAnimation::Keys& keys) {
        return _skeleton->addRotateTimeline(entry, slotName, keys);
    }
    bool setAttachmentImage(const std::string& slotName, const std::string& attachmentName,
                            const std::string& imageName) {
        return _skeleton->setAttachmentImage(slotName, attachmentName, imageName);
    }
    bool setAttachmentImage(const std::string& slotName, const std::string& imageName) {
        return _skeleton->setAttachmentImage(slotName, imageName);
    }

private:
    bool initWithSkeleton(SkeletonAnimation* skeleton);

    // Says the missing part of the skeleton once, by the skeleton's name.
    void sayMissing(const char* kind, const std::string& part) const;

    std::string _name;
    SkeletonAnimation* _skeleton = nullptr;  // a child
    bool _hasCompleteListener = false;
    LifeToken _life = makeLifeToken();
};

}  // namespace qz
