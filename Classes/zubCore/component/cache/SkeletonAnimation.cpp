/*
 * Builds skeleton nodes over loaded skeleton data and adds sound events, engine nodes hung on
 * slots and run-time timeline editing. A slot gets a container on first request. The container is
 * retained here with this node as its parent but is not among its children, so every state change
 * a child would receive is forwarded to it by hand. While the skeleton draws, clipStart gives the
 * containers in a clipping range their stencil, and clipEnd places and draws the container of the
 * slot it is given. Edits to animations change the skeleton data itself, which other nodes may
 * share.
 */
#include "zubCore/component/cache/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <typeindex>
#include <unordered_map>

#include "engine/base/FinishCreate.h"
#include "engine/images/Texture2D.h"
#include "engine/render/DrawNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/MessageBox.h"
#include "skeleton/BoneTimelines.h"
#include "skeleton/DrawOrderTimeline.h"
#include "skeleton/EventTimeline.h"
#include "skeleton/KeptTimeline.h"
#include "skeleton/SkeletonJson.h"
#include "skeleton/SlotTimelines.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/component/cache/ClippingNode.h"
#include "zubCore/component/cache/SpineAnimationData.h"
#include "zubCore/component/sound/SoundManager.h"

namespace qz {

namespace {

// The factories that build a node end here with the result of its init, so success and failure are
// settled in one place.
template <class T>
T* created(T* node, bool ok) {
    return eng::finishCreate(node, ok);
}


const eng::Color4F kWhite(1, 1, 1, 1);

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& name) {
    return createWithData(EditorDataManager::getInstance()->getSpineAnimationDataBy(name));
}

SkeletonAnimation* SkeletonAnimation::createWithData(const std::shared_ptr<SpineAnimationData>& record) {
    // A record whose skeleton data is absent gives null before a node is allocated.
    if (!record || !record->skeletonData) return nullptr;
    SkeletonAnimation* node = new SkeletonAnimation();
    // The node gets a bare pointer to the skeleton data and does not own it. Holding the record is
    // what keeps that data alive as long as the node, and it also lets clone and createAnimation
    // reach the atlas and the json path.
    node->_record = record;
    return created(node, node->initWithData(record->skeletonData.get(), false));
}

SkeletonAnimation* SkeletonAnimation::createWithData(skel::SkeletonData* data, bool ownsData) {
    SkeletonAnimation* node = new SkeletonAnimation();
    return created(node, node->initWithData(data, ownsData));
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonPath, const std::string& atlasPath,
                                                         float scale) {
    SkeletonAnimation* node = new SkeletonAnimation();
    return created(node, node->initWithJsonFile(jsonPath, atlasPath, scale));
}

// Each container was retained once in getClipNode and is released once here. The parent is cleared
// first because a container that someone else still retains would otherwise point at a destroyed
// node.
SkeletonAnimation::~SkeletonAnimation() {
    for (ClippingNode* container : _containers) {
        if (!container) continue;
        container->setParent(nullptr);
        container->release();
    }
}

SkeletonAnimation* SkeletonAnimation::clone() const {
    // Data owned by this node goes away with it, while a copy would still point at it, so no copy
    // is made.
    if (ownsSkeletonData()) return nullptr;
    // Without a record the copy borrows the same bare pointer, so whoever owns the data must keep
    // it alive for both nodes.
    SkeletonAnimation* copy = _record ? createWithData(_record) : createWithData(getSkeletonData(), false);
    if (copy) copy->setTime(getTime());
    return copy;
}

float SkeletonAnimation::getTime() const {
    const float scale = getTimeScale();
    // A time scale of 0 would divide by zero, so the skeleton's own time is returned as it is.
    // Otherwise a skeleton time of 3 at scale 2 gives 1.5.
    return scale == 0 ? getSkeleton()->time : getSkeleton()->time / scale;
}

void SkeletonAnimation::setTime(float t) {
    update(t);
}

skel::Skin* SkeletonAnimation::findSkin(const std::string& name) const {
    return getSkeletonData()->findSkin(name);
}

skel::EventData* SkeletonAnimation::findEventData(const std::string& name) const {
    return getSkeletonData()->findEvent(name);
}

// The search follows the order of the timelines and of the events stored in them. A returned event
// has non-null data, which findSoundEvent relies on when it reads the audio path.
const skel::Event* SkeletonAnimation::findEvent(skel::TrackEntry* entry, const std::string& name) const {
    if (!entry || !entry->animation) return nullptr;
    for (const auto& timeline : entry->animation->getTimelines()) {
        const auto* events = dynamic_cast<const skel::EventTimeline*>(timeline.get());
        if (!events) continue;
        for (const auto& event : events->getEvents())
            if (event->data && event->data->name == name) return event.get();
    }
    return nullptr;
}

skel::EventData* SkeletonAnimation::findSoundEventData() const {
    for (const auto& data : getSkeletonData()->events)
        if (!data->audioPath.empty()) return data.get();
    return nullptr;
}

skel::EventData* SkeletonAnimation::findSoundEventData(const std::string& name) const {
    skel::EventData* data = findEventData(name);
    return data && !data->audioPath.empty() ? data : nullptr;
}

// Candidates are tried in the order the skeleton data lists its events, not by key time. With two
// sound events in one animation, the one listed first is returned even if its key comes later.
const skel::Event* SkeletonAnimation::findSoundEvent(skel::TrackEntry* entry) const {
    for (const auto& data : getSkeletonData()->events) {
        if (data->audioPath.empty()) continue;
        if (const skel::Event* event = findSoundEvent(entry, data->name)) return event;
    }
    return nullptr;
}

const skel::Event* SkeletonAnimation::findSoundEvent(skel::TrackEntry* entry, const std::string& name) const {
    const skel::Event* event = findEvent(entry, name);
    return event && !event->data->audioPath.empty() ? event : nullptr;
}

skel::TrackEntry* SkeletonAnimation::reverseAnimation(int track) {
    skel::TrackEntry* entry = getCurrent(track);
    if (!entry) return nullptr;
    // An entry at time scale 1 running from 0 to 2 becomes -1 and restarts at 2; a second call
    // brings back 1 and restarts at 0. A scale of 0 compares as not negative and restarts at the
    // start.
    entry->timeScale = -entry->timeScale;
    entry->trackTime = entry->timeScale >= 0 ? entry->animationStart : entry->animationEnd;
    return entry;
}

skel::TrackEntry* SkeletonAnimation::nextAnimation(int track) {
    skel::TrackEntry* entry = getCurrent(track);
    if (!entry) return nullptr;
    // Moving the track time to the animation's full duration marks the entry as played out. With
    // nothing queued the entry is left untouched and the result is null.
    if (entry->next && entry->animation) entry->trackTime = entry->animation->getDuration();
    return entry->next;
}

eng::Vec2 SkeletonAnimation::getSlotPosition(const std::string& slotName) const {
    // This is the origin of the slot's bone; an offset inside the slot's attachment is not
    // counted.
    const skel::Slot* slot = getSkeleton()->findSlot(slotName);
    return slot ? eng::Vec2(slot->bone.worldX, slot->bone.worldY) : eng::Vec2();
}

eng::Vec2 SkeletonAnimation::getBonePosition(const std::string& boneName) const {
    const skel::Bone* bone = getSkeleton()->findBone(boneName);
    return bone ? eng::Vec2(bone->worldX, bone->worldY) : eng::Vec2();
}

void SkeletonAnimation::setAliasTexParameters() {
    // A node made from a record may have no atlas of its own, so the record's atlas is the
    // fallback. The setting is made on the textures themselves, so whatever else draws from them
    // changes too.
    const skel::Atlas* atlas = getAtlas() ? getAtlas() : (_record ? _record->atlas.get() : nullptr);
    if (!atlas) return;
    for (const auto& page : atlas->getPages())
        if (page->texture) page->texture->setAliasTexParameters();
}

int SkeletonAnimation::timelineType(const skel::Timeline* timeline) {
    // The numbers are used as plain literals elsewhere: checkTrackIndex tests 4, 5, 6 and 14, and
    // getTimelineDuration tests 0. Renumbering an entry means changing those tests as well.
    static const std::unordered_map<std::type_index, int> kTypes = {
        {typeid(skel::RotateTimeline), 0},
        {typeid(skel::TranslateTimeline), 1},
        {typeid(skel::ScaleTimeline), 2},
        {typeid(skel::ShearTimeline), 3},
        {typeid(skel::AttachmentTimeline), 4},
        {typeid(skel::ColorTimeline), 5},
        {typeid(skel::DeformTimeline), 6},
        {typeid(skel::EventTimeline), 7},
        {typeid(skel::DrawOrderTimeline), 8},
        {typeid(skel::IkConstraintTimeline), 9},
        {typeid(skel::TransformConstraintTimeline), 10},
        {typeid(skel::PathConstraintPositionTimeline), 11},
        {typeid(skel::PathConstraintSpacingTimeline), 12},
        {typeid(skel::PathConstraintMixTimeline), 13},
        {typeid(skel::TwoColorTimeline), 14},
    };
    // The null test has to come first, since typeid on a dereferenced null pointer throws. The
    // lookup matches the dynamic class exactly, so a class derived from a listed one gives -1.
    if (!timeline) return -1;
    const auto found = kTypes.find(typeid(*timeline));
    return found == kTypes.end() ? -1 : found->second;
}

void SkeletonAnimation::onAnimationStateEvent(skel::TrackEntry* entry, skel::EventType type, const skel::Event* event) {
    // Start, end and other entry notifications, and events without an audio path, go on to the
    // base class. An event taken as a sound never reaches it.
    if (type == skel::EventType::Event && event && playAudioEvent(*event)) return;
    skel::SkeletonAnimation::onAnimationStateEvent(entry, type, event);
}

// Sound events start or stop their sound and go no further.
bool SkeletonAnimation::playAudioEvent(const skel::Event& event) {
    // False tells the caller that this is no sound event and must be passed on.
    if (!event.data || event.data->audioPath.empty()) return false;
    const std::string& path = event.data->audioPath;
    // The key's volume works as a switch: above 0 starts the sound, 0 or less stops it. The id is
    // stored under the path so that a later stop key with the same path can find it.
    if (event.volume > 0) {
        _playingSounds[path] = SoundManager::getInstance()->playSound(path, false, 1.0f, nullptr);
        return true;
    }
    const auto playing = _playingSounds.find(path);
    if (playing != _playingSounds.end()) {
        SoundManager::getInstance()->setSoundStop(playing->second);
        _playingSounds.erase(playing);
    }
    // A stop key with nothing playing still counts as handled, so it is not passed on.
    return true;
}

// Compares the slots that the tracks' current animations change. Slots 0 to 5 on one track and 3
// to 8 on the next pass, since both ends rise; 0 to 5 followed by 2 to 4 shows the box, since 4 is
// below 5. The parameters serve only the message text.
void SkeletonAnimation::checkTrackIndex(int trackIndex, const std::string& animationName) {
    const skel::AnimationState* state = getState();
    if (state->getTrackCount() <= 1) return;
    std::vector<std::pair<int, int>> ranges;
    for (int track = 0; track < state->getTrackCount(); ++track) {
        const skel::TrackEntry* entry = state->getCurrent(track);
        if (!entry || !entry->animation) continue;
        int low = -1, high = -1;
        for (const auto& timeline : entry->animation->getTimelines()) {
            const int type = timelineType(timeline.get());
            // Just the timelines that change a slot's attachment, colour or deformation count;
            // bone and constraint timelines have no slot as their target.
            const bool touchesSlot = type == 4 || type == 5 || type == 6 || type == 14;
            const int slot = timeline->getTarget();
            if (!touchesSlot || slot < 0) continue;
            // Here -1 means no slot seen yet, so the first slot sets both ends.
            low = low < 0 ? slot : std::min(low, slot);
            high = std::max(high, slot);
        }
        if (high > 0) ranges.emplace_back(low, high);
    }
    for (size_t i = 0; i + 1 < ranges.size(); ++i) {
        // Neighbouring ranges must rise strictly at both ends; equal ends count as a conflict. One
        // box is shown for the first conflict and the check stops.
        if (ranges[i].first < ranges[i + 1].first && ranges[i].second < ranges[i + 1].second) continue;
        char text[64];
        std::snprintf(text, sizeof text, "Spine:%d:", trackIndex);
        // The name is joined as a string outside the fixed buffer, so a long animation name is not
        // cut.
        eng::MessageBox::show(text + animationName, "Error Animation trackIndex!");
        return;
    }
}

// Slot containers --------------------------------------------------------------------------------

int SkeletonAnimation::slotCount() const {
    return static_cast<int>(getSkeletonData()->slots.size());
}

int SkeletonAnimation::slotIndexOf(const std::string& slotName) const {
    return slotName.empty() ? -1 : getSkeletonData()->findSlot(slotName);
}

int SkeletonAnimation::slotIndexOf(const skel::Slot* slot) const {
    return slot ? slot->data.index : -1;
}

// Never creates anything. The bound is the container list, which stays empty until the first
// getClipNode, so until then every index gives null.
ClippingNode* SkeletonAnimation::findClipNode(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_containers.size())) return nullptr;
    return _containers[slotIndex];
}

ClippingNode* SkeletonAnimation::findClipNode(const std::string& slotName) const {
    return findClipNode(slotIndexOf(slotName));
}

ClippingNode* SkeletonAnimation::getClipNode(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= slotCount()) return nullptr;
    // The list is either empty or has one entry per slot, indexed by slot index. Other methods use
    // a slot's index on it directly, so it must not be filled in part.
    if (_containers.empty()) _containers.assign(slotCount(), nullptr);
    if (_containers[slotIndex]) return _containers[slotIndex];
    ClippingNode* container = ClippingNode::create();
    if (!container) return nullptr;
    // The list holds bare pointers, so this retain is what keeps the container alive until the
    // destructor releases it.
    container->retain();
    container->setParent(this);
    container->setCascadeOpacityEnabled(true);
    container->setGlobalZOrder(getGlobalZOrder());
    // A container made while the node is already on stage has missed the enter calls, so they are
    // repeated here in their usual order.
    if (isRunning()) container->onEnter();
    if (_transitionFinished) container->onEnterTransitionDidFinish();
    _containers[slotIndex] = container;
    return container;
}

ClippingNode* SkeletonAnimation::getClipNode(const std::string& slotName) {
    return getClipNode(slotIndexOf(slotName));
}

eng::Node* SkeletonAnimation::findSlotNode(int slotIndex) const {
    const ClippingNode* container = findClipNode(slotIndex);
    // By convention the slot node is the container's first child. Another child placed ahead of it
    // would be taken for the slot node.
    return container && container->getChildrenCount() > 0 ? container->getChildren().front() : nullptr;
}

eng::Node* SkeletonAnimation::findSlotNode(const std::string& slotName) const {
    return findSlotNode(slotIndexOf(slotName));
}

eng::Node* SkeletonAnimation::findSlotNode(const skel::Slot* slot) const {
    return findSlotNode(slotIndexOf(slot));
}

eng::Node* SkeletonAnimation::getSlotNode(int slotIndex) {
    ClippingNode* container = getClipNode(slotIndex);
    if (!container) return nullptr;
    if (container->getChildrenCount() > 0) return container->getChildren().front();
    // The container is kept across removeSlotNode, so a new slot node may be put into one that
    // already has a stencil.
    eng::Node* slotNode = eng::Node::create();
    slotNode->setCascadeOpacityEnabled(true);
    container->addChild(slotNode);
    return slotNode;
}

eng::Node* SkeletonAnimation::getSlotNode(const std::string& slotName) {
    return getSlotNode(slotIndexOf(slotName));
}

eng::Node* SkeletonAnimation::getSlotNode(const skel::Slot* slot) {
    return getSlotNode(slotIndexOf(slot));
}

void SkeletonAnimation::removeSlotNode(int slotIndex) {
    // Only the children go; the container, its stencil and its clipping switch stay for the next
    // slot node.
    if (ClippingNode* container = findClipNode(slotIndex)) container->removeAllChildren();
}

void SkeletonAnimation::removeSlotNode(const std::string& slotName) {
    removeSlotNode(slotIndexOf(slotName));
}

void SkeletonAnimation::removeSlotNode(const skel::Slot* slot) {
    removeSlotNode(slotIndexOf(slot));
}

uint8_t SkeletonAnimation::slotOpacity(const skel::Slot& slot) const {
    // Alpha is clamped before the cast because a float outside the byte range has no defined
    // conversion. An alpha of 0.5 under a displayed opacity of 200 gives 100.
    return static_cast<uint8_t>(std::max(0.0f, std::min(1.0f, slot.color.a)) * getDisplayedOpacity());
}

// The slot node follows its slot's bone and colour.
void SkeletonAnimation::placeSlotNode(const skel::Slot& slot, eng::Node& slotNode) const {
    const skel::Bone& bone = slot.bone;
    slotNode.setPosition(bone.worldX, bone.worldY);
    // Bone and node angles run in opposite directions: a bone rotation of 30 becomes a node
    // rotation of -30.
    slotNode.setRotation(-bone.rotation);
    slotNode.setScale(bone.getWorldScaleX(), bone.getWorldScaleY());
    slotNode.setOpacity(slotOpacity(slot));
    // Clamps to 0..1 and then scales, dropping the fraction: 0.5 becomes 127 and 1.3 becomes 255.
    auto channel = [](float c) { return static_cast<uint8_t>(std::max(0.0f, std::min(1.0f, c)) * 255.0f); };
    slotNode.setColor(eng::Color3B(channel(slot.color.r), channel(slot.color.g), channel(slot.color.b)));
}

void SkeletonAnimation::drowSlotNode(eng::Renderer* renderer, const eng::AffineTransform& transform, uint32_t flags,
                                     skel::Slot* slot) {
    // An empty list means no slot has ever had a container, which ends the call cheaply for
    // skeletons without slot nodes.
    if (_containers.empty() || !slot) return;
    eng::Node* slotNode = findSlotNode(slot);
    if (!slotNode) return;
    // Placed at every draw, since the bone and the slot colour may have moved on since the last
    // one. Position, rotation, scale, opacity and colour set on the slot node by a caller are
    // therefore overwritten; put such changes on a child of it.
    placeSlotNode(*slot, *slotNode);
    // With a null renderer the slot node is placed but not drawn.
    if (renderer) _containers[slot->data.index]->visit(renderer, transform, flags);
}

void SkeletonAnimation::clipEnd(eng::Renderer* renderer, const eng::AffineTransform& transform, uint32_t flags,
                                skel::Slot* slot) {
    skel::SkeletonAnimation::clipEnd(renderer, transform, flags, slot);
    drowSlotNode(renderer, transform, flags, slot);
}

// The containers of the slots inside a clipping range get the clipping polygon as their stencil.
// An end slot not above the clipping slot closes no range: nothing is clipped.
void SkeletonAnimation::clipStart(eng::Renderer* renderer, const eng::AffineTransform& transform, uint32_t flags,
                                  skel::Slot* slot) {
    skel::SkeletonAnimation::clipStart(renderer, transform, flags, slot);
    if (_containers.empty()) return;
    // The cast is unchecked: the slot passed in must carry a clipping attachment.
    const auto& clip = static_cast<const skel::ClippingAttachment&>(*slot->attachment);
    // The end is capped to the list so that a large end slot cannot index past it. A clipping slot
    // 4 with end slot 8 covers containers 5, 6 and 7.
    const int last = std::min(clip.endSlot, static_cast<int>(_containers.size()));
    for (int index = slot->data.index + 1; index < last; ++index) {
        ClippingNode* container = _containers[index];
        if (!container || !container->isClippingOn()) continue;
        // The polygon is built once per container and kept. On later draws it is only moved and
        // scaled, and a stencil that a caller has already set is kept as well.
        if (!container->getStencil()) {
            std::vector<eng::Vec2> points;
            // Vertices are a flat list of x, y pairs; the i + 1 bound leaves out an unpaired last
            // number.
            for (size_t i = 0; i + 1 < clip.vertices.size(); i += 2)
                points.emplace_back(clip.vertices[i], clip.vertices[i + 1]);
            eng::DrawNode* stencil = eng::DrawNode::create();
            stencil->drawSolidPoly(points.data(), static_cast<unsigned>(points.size()), kWhite);
            container->setStencil(stencil);
            container->setInverted(false);
        }
        eng::Node* stencil = container->getStencil();
        // The polygon's points are relative to the clipping slot's bone, so the stencil follows
        // that bone at each draw.
        stencil->setPosition(slot->bone.worldX, slot->bone.worldY);
        stencil->setScale(slot->bone.getWorldScaleX(), slot->bone.getWorldScaleY());
    }
}

// Containers are not children: they follow the node by hand.

void SkeletonAnimation::setGlobalZOrder(float z) {
    skel::SkeletonAnimation::setGlobalZOrder(z);
    for (ClippingNode* container : _containers)
        if (container) container->setGlobalZOrder(z);
}

void SkeletonAnimation::onEnter() {
    // The node enters before its containers and, in onExit, leaves after them, so a container is
    // never running under a parent that is not.
    skel::SkeletonAnimation::onEnter();
    for (ClippingNode* container : _containers)
        if (container) container->onEnter();
}

void SkeletonAnimation::onEnterTransitionDidFinish() {
    skel::SkeletonAnimation::onEnterTransitionDidFinish();
    // Remembered so that getClipNode can bring containers made later to the same stage.
    _transitionFinished = true;
    for (ClippingNode* container : _containers)
        if (container) container->onEnterTransitionDidFinish();
}

void SkeletonAnimation::onExit() {
    for (ClippingNode* container : _containers)
        if (container) container->onExit();
    skel::SkeletonAnimation::onExit();
}

void SkeletonAnimation::onExitTransitionDidStart() {
    for (ClippingNode* container : _containers)
        if (container) container->onExitTransitionDidStart();
    _transitionFinished = false;
    skel::SkeletonAnimation::onExitTransitionDidStart();
}

void SkeletonAnimation::cleanup() {
    skel::SkeletonAnimation::cleanup();
    for (ClippingNode* container : _containers)
        if (container) container->cleanup();
}

void SkeletonAnimation::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The base call must come first: slotOpacity reads the displayed opacity that it updates.
    skel::SkeletonAnimation::updateDisplayedOpacity(parentOpacity);
    const auto& slots = getSkeleton()->getSlots();
    // Container i belongs to slot i, so one index serves both lists.
    for (size_t i = 0; i < _containers.size(); ++i)
        if (eng::Node* slotNode = findSlotNode(static_cast<int>(i))) slotNode->setOpacity(slotOpacity(*slots[i]));
}

void SkeletonAnimation::setCameraMask(unsigned short mask, bool applyChildren) {
    skel::SkeletonAnimation::setCameraMask(mask, applyChildren);
    if (!applyChildren) return;
    for (ClippingNode* container : _containers)
        if (container) container->setCameraMask(mask, true);
}

// Run-time editing -------------------------------------------------------------------------------

skel::Animation* SkeletonAnimation::createAnimation(const std::string& name, const std::string& sourceName) {
    skel::SkeletonData* data = getSkeletonData();
    std::unique_ptr<skel::Animation> animation;
    // A copy needs a source animation known to the data and a record with the json path and atlas.
    // It is read from the file again, so it has timelines of its own and none of the run-time
    // edits made to the source.
    if (data->findAnimation(sourceName) && _record) {
        skel::SkeletonJson reader(_record->atlas.get());
        animation = reader.readAnimationFile(_record->jsonPath, sourceName, *data);
        if (animation) animation->setName(name);
    }
    // With no source, no record or a failed read, the result is an empty animation of duration 0,
    // ready for addTimeline.
    if (!animation) animation = std::make_unique<skel::Animation>(name, 0.0f);
    // The name is not checked against existing animations, and every node over the same data sees
    // the new one.
    data->animations.push_back(std::move(animation));
    return data->animations.back().get();
}

skel::Timeline* SkeletonAnimation::addRotateTimeline(skel::TrackEntry* entry, const std::string& slotName,
                                                     const Keys& keys) {
    const skel::Slot* slot = getSkeleton()->findSlot(slotName);
    if (!slot || !entry || !entry->animation) return nullptr;
    const skel::Bone& bone = slot->bone;
    const int boneIndex = bone.data.index;
    if (entry->animation->hasTimeline(boneIndex)) {
        // Matches are collected first because removeTimeline erases from the very list being
        // walked.
        std::vector<skel::Timeline*> old;
        for (const auto& timeline : entry->animation->getTimelines())
            if (timeline->getPropertyId() == boneIndex) old.push_back(timeline.get());
        for (skel::Timeline* timeline : old) removeTimeline(entry, timeline);
    }
    // Empty keys therefore act as a plain removal of the bone's rotation, answered with null.
    if (keys.empty()) return nullptr;
    auto timeline = std::make_unique<skel::RotateTimeline>(static_cast<int>(keys.size()), boneIndex);
    for (size_t i = 0; i < keys.size(); ++i)
        timeline->setFrame(static_cast<int>(i), keys[i].first, bone.rotation + keys[i].second);
    // The last key's time is passed as the duration, so keys must be sorted by time.
    return addTimeline(entry, std::move(timeline), keys.back().first);
}

skel::Timeline* SkeletonAnimation::addTimeline(skel::TrackEntry* entry, std::unique_ptr<skel::Timeline> timeline,
                                               float duration) {
    if (!entry || !entry->animation || !timeline) return nullptr;
    // The duration is added to the present length, not compared with it: an end of 2 plus a
    // timeline of 1.2 gives 3.2. The entry's end belongs to this playback, while the animation's
    // duration changes for every user of the data.
    entry->animationEnd += duration;
    entry->animation->setDuration(entry->animation->getDuration() + duration);
    skel::Timeline* added = timeline.get();
    entry->animation->addTimeline(std::move(timeline));
    return added;
}

void SkeletonAnimation::removeTimeline(skel::TrackEntry* entry, skel::Timeline* timeline) {
    if (!entry || !entry->animation) return;
    auto& timelines = entry->animation->getTimelines();
    const auto at = std::find_if(timelines.begin(), timelines.end(),
                                 [timeline](const auto& t) { return t.get() == timeline; });
    if (at == timelines.end()) return;
    // Everything needed from the timeline is read before the erase below, which destroys it. Its
    // duration is taken off again, undoing what addTimeline added for a rotate timeline.
    const float duration = getTimelineDuration(timeline);
    entry->animationEnd -= duration;
    entry->animation->setDuration(entry->animation->getDuration() - duration);
    auto& ids = entry->animation->getTimelineIds();
    const auto id = ids.find(timeline->getPropertyId());
    // The id goes too, or hasTimeline would still report the property as keyed.
    if (id != ids.end()) ids.erase(id);
    timelines.erase(at);
}

float SkeletonAnimation::getTimelineDuration(const skel::Timeline* timeline) {
    // Type 0 means exactly RotateTimeline, which makes the static cast valid. Other timelines
    // count as 0 long, so removing one shortens nothing.
    const auto* rotate = timeline && timelineType(timeline) == 0 ? static_cast<const skel::RotateTimeline*>(timeline)
                                                                : nullptr;
    return rotate && rotate->getFrameCount() > 0 ? rotate->getFrameTime(rotate->getFrameCount() - 1) : 0.0f;
}

eng::Node* SkeletonAnimation::createStencil(const std::vector<eng::Vec2>& points) {
    eng::Node* holder = eng::Node::create();
    if (points.empty()) return holder;
    // Starting from the first point rather than from zero keeps the box right when all points lie
    // on one side of the origin.
    eng::Vec2 low = points.front(), high = points.front();
    for (const eng::Vec2& p : points) {
        low.x = std::min(low.x, p.x), low.y = std::min(low.y, p.y);
        high.x = std::max(high.x, p.x), high.y = std::max(high.y, p.y);
    }
    std::vector<eng::Vec2> shifted;
    // The texture begins at (0, 0), so the points are moved there and the sprite is later put back
    // at the low corner. Points spanning (10, 20) to (40, 60.5) give a texture of 30 by 41 placed
    // at (10, 20).
    for (const eng::Vec2& p : points) shifted.emplace_back(p.x - low.x, p.y - low.y);
    // Rounded up so the far edge is not cut off, and at least 1 because points on a line would
    // give a size of 0.
    const int width = std::max(1, static_cast<int>(std::ceil(high.x - low.x)));
    const int height = std::max(1, static_cast<int>(std::ceil(high.y - low.y)));
    eng::RenderTexture* target =
        eng::RenderTexture::create(width, height, eng::PixelFormat::RGBA8888, eng::DEPTH24_STENCIL8);
    if (!target) return holder;
    eng::DrawNode* polygon = eng::DrawNode::create();
    polygon->drawSolidPoly(shifted.data(), static_cast<unsigned>(shifted.size()), kWhite);
    target->beginWithClear(0, 0, 0, 0);
    polygon->visit();
    target->end();
    eng::Sprite* sprite = eng::Sprite::createWithTexture(target->getTexture());
    // A render texture's rows run bottom to top, so the sprite is flipped to stand upright.
    sprite->setFlippedY(true);
    sprite->setAnchorPoint(eng::Vec2(0, 0));
    sprite->setPosition(low);
    holder->addChild(sprite);
    return holder;
}

}  // namespace qz
