/*
 * Wraps one skeleton child and passes requests on to it, adding log messages for missing parts,
 * guarded listeners and nodes hung on slots. Animations are looked up by name first, so an unknown
 * one is logged and never reaches the skeleton. Posted listeners carry a weak copy of this node's
 * life token and are dropped once the node is gone. The slot methods work on the children of the
 * slot's own node, where the first child is the one read, detached or removed singly.
 */
#include "zubCore/component/animation/Spine.h"

#include "engine/base/FinishCreate.h"
#include "engine/base/Log.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/component/cache/SpineAnimationData.h"

namespace qz {

Spine* Spine::create(const std::string& name) {
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithFile(name);
    if (!skeleton) return nullptr;
    auto* node = new Spine();
    node->_name = name;
    return eng::finishCreate(node, node->initWithSkeleton(skeleton));
}

Spine* Spine::create(const AnimationID& id) {
    Spine* node = create(EditorDataManager::getInstance()->getAnimationFileName(id.animationId));
    if (!node) return nullptr;
    const std::string& action = node->_skeleton->getRecord()->getActionNameByIndex(id.actionId);
    // Looping follows the play state alone; the identity's loop flag is not read here. When the
    // action's animation is unknown, the node is still returned, with nothing set on track 0.
    node->setAnimation(0, action, id.playState == ANI_PLAY);
    return node;
}

bool Spine::initWithSkeleton(SkeletonAnimation* skeleton) {
    if (!eng::Node::init()) return false;
    _skeleton = skeleton;
    addChild(skeleton);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

Spine* Spine::clone() const {
    SkeletonAnimation* copy = _skeleton->clone();
    if (!copy) return nullptr;
    // The copy gets its own life token and starts with its complete-listener flag off, so tasks
    // posted for one node do not depend on the other.
    auto* node = new Spine();
    node->_name = _name;
    return eng::finishCreate(node, node->initWithSkeleton(copy));
}

void Spine::sayMissing(const char* kind, const std::string& part) const {
    eng::Log::missing(kind, _name + "/" + part);
}

skel::TrackEntry* Spine::setAnimation(int track, const std::string& name, bool loop) {
    if (!findAnimation(name)) return nullptr;
    return _skeleton->setAnimation(track, name, loop);
}

skel::TrackEntry* Spine::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!findAnimation(name)) return nullptr;
    return _skeleton->addAnimation(track, name, loop, delay);
}

bool Spine::setSkin(const std::string& name) {
    if (_skeleton->setSkin(name)) return true;
    // An empty name that fails is not logged, only reported by the false result.
    if (!name.empty()) sayMissing("skin", name);
    return false;
}

std::string Spine::getCurrentAnimationName() const {
    const skel::TrackEntry* entry = getCurrent(0);
    return entry && entry->animation ? entry->animation->getName() : std::string();
}

void Spine::setCompleteListener(EntryFunc now, EntryFunc posted) {
    // Read before the function is moved into the closure below, after which its state could not be
    // relied on.
    _hasCompleteListener = static_cast<bool>(now);
    if (!now) {
        _skeleton->setCompleteListener(nullptr);
        return;
    }
    // Weak on purpose: a strong copy inside the queued task would keep the token alive, and the
    // test for a gone node would never fail.
    std::weak_ptr<char> life = _life;
    _skeleton->setCompleteListener([life, now = std::move(now), posted = std::move(posted)](skel::TrackEntry* entry) {
        now(entry);
        if (posted) postGuarded(life, [posted, entry] { posted(entry); });
    });
}

void Spine::setTrackCompleteListener(skel::TrackEntry* entry, EntryFunc f) {
    if (!f) {
        _skeleton->setTrackCompleteListener(entry, nullptr);
        return;
    }
    std::weak_ptr<char> life = _life;
    _skeleton->setTrackCompleteListener(entry, [life, f = std::move(f)](skel::TrackEntry* done) {
        // Unlike the general complete listener, nothing runs at the moment of completion; the
        // function is only queued.
        postGuarded(life, [f, done] { f(done); });
    });
}

void Spine::setEventNameListener(EventNameFunc f) {
    if (!f) {
        _skeleton->setEventListener(nullptr);
        return;
    }
    _skeleton->setEventListener([f = std::move(f)](skel::TrackEntry* entry, const skel::Event* event) {
        // An event without data is still passed on, with an empty name.
        f(entry, event && event->data ? event->data->name : std::string());
    });
}

skel::Animation* Spine::findAnimation(const std::string& name) const {
    skel::Animation* found = _skeleton->getSkeletonData()->findAnimation(name);
    if (!found) sayMissing("animation", name);
    return found;
}

skel::Slot* Spine::findSlot(const std::string& name) const {
    skel::Slot* found = _skeleton->getSkeleton()->findSlot(name);
    if (!found) sayMissing("slot", name);
    return found;
}

skel::EventData* Spine::findEventData(const std::string& name) const {
    skel::EventData* found = _skeleton->findEventData(name);
    if (!found) sayMissing("event", name);
    return found;
}

const skel::Event* Spine::findEvent(skel::TrackEntry* entry, const std::string& name) const {
    return _skeleton->findEvent(entry, name);
}

float Spine::getEventTime(skel::TrackEntry* entry, const std::string& name) const {
    const skel::Event* event = findEvent(entry, name);
    // An event keyed at the very start also gives 0, so use findEvent to tell it from a missing
    // one.
    return event ? event->time : 0.0f;
}

float Spine::getAnimationDuration(skel::TrackEntry* entry) const {
    return entry && entry->animation ? entry->animation->getDuration() : 0.0f;
}

float Spine::getAnimationDuration(const std::string& name) const {
    // A missing name is logged here, while the overload for an entry returns 0 silently.
    const skel::Animation* animation = findAnimation(name);
    return animation ? animation->getDuration() : 0.0f;
}

int Spine::getAnimationsCount() const {
    return static_cast<int>(_skeleton->getSkeletonData()->animations.size());
}

bool Spine::addSlotChild(const std::string& slotName, eng::Node* child) {
    // The slot is checked first so that a wrong name gets logged. On any false result the child
    // has not been attached and stays the caller's concern.
    if (!child || !findSlot(slotName)) return false;
    eng::Node* slotNode = _skeleton->getSlotNode(slotName);
    if (!slotNode) return false;
    slotNode->addChild(child);
    return true;
}

eng::Node* Spine::getSlotChild(const std::string& slotName) const {
    const eng::Node* slotNode = _skeleton->findSlotNode(slotName);
    return slotNode && slotNode->getChildrenCount() > 0 ? slotNode->getChildren().front() : nullptr;
}

eng::Node* Spine::shiftSlotChild(const std::string& slotName, bool cleanup) {
    eng::Node* child = getSlotChild(slotName);
    if (!child) return nullptr;
    // Retained before the removal, because the slot node may hold the last reference and the child
    // would be freed on detaching. With cleanup, the autorelease below balances this retain.
    child->retain();
    child->removeFromParentAndCleanup(cleanup);
    if (cleanup) child->autorelease();
    return child;
}

std::vector<eng::Node*> Spine::getSlotChildren(const std::string& slotName) const {
    std::vector<eng::Node*> children;
    // The list is a copy, so the caller can remove children while walking it; a slot without a
    // node gives an empty list.
    if (const eng::Node* slotNode = _skeleton->findSlotNode(slotName)) children = slotNode->getChildren();
    for (eng::Node* child : children) child->retain();
    return children;
}

void Spine::removeSlotChild(const std::string& slotName, bool cleanup) {
    // Takes away the first child only; the others stay on the slot.
    if (eng::Node* child = getSlotChild(slotName)) child->removeFromParentAndCleanup(cleanup);
}

void Spine::removeSlotAllChildren(const std::string& slotName, bool cleanup) {
    // The slot's node itself stays in place for later children.
    if (eng::Node* slotNode = _skeleton->findSlotNode(slotName)) slotNode->removeAllChildrenWithCleanup(cleanup);
}

}  // namespace qz
