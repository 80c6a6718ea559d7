/*
 * Builds bones and slots from shared skeleton data and keeps their pose. Bones are posed locally,
 * by the setup pose or from outside, and updateWorldTransform then turns that pose into world
 * transforms. A change of skin goes through active bones, setup attachments and slots, in that
 * order. The loops over bones rely on parents standing before children in the data.
 */
#include "skeleton/Skeleton.h"

#include <algorithm>

namespace skel {

Skeleton::Skeleton(const SkeletonData& data) : _data(data) {
    for (const auto& boneData : data.bones) _bones.push_back(std::make_unique<Bone>(boneData));
    for (const auto& slotData : data.slots) {
        _slots.push_back(std::make_unique<Slot>(slotData, *_bones[slotData.bone]));
        _drawOrder.push_back(_slots.back().get());
    }
    // Setup attachments must be found before the setup pose is set, because setSlotsToSetupPose
    // copies them from _setupAttachments by slot position.
    updateActiveBones();
    findSetupAttachments();
    setToSetupPose();
    updateWorldTransform();
}

void Skeleton::findSetupAttachments() {
    _setupAttachments.assign(_slots.size(), nullptr);
    for (size_t i = 0; i < _slots.size(); ++i) {
        const SlotData& data = _slots[i]->data;
        if (!data.attachment.empty()) _setupAttachments[i] = getAttachment(data.index, data.attachment);
    }
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (auto& bone : _bones) bone->setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = *_slots[i];
        _drawOrder[i] = &slot;
        slot.color = slot.data.color;
        slot.dark = slot.data.dark;
        slot.attachment = _setupAttachments[i];
    }
}

void Skeleton::updateWorldTransform() {
    // Parents come first in _bones, so a parent's world transform is already up to date when its
    // child reads it; a root gets null.
    for (auto& bone : _bones) {
        const int parent = bone->data.parent;
        bone->updateWorldTransform(parent < 0 ? nullptr : _bones[parent].get(), x, y, scaleX, scaleY);
    }
}

bool Skeleton::setSkin(const std::string& name) {
    if (name.empty()) {
        setSkin(nullptr);
        return true;
    }
    Skin* skin = _data.findSkin(name);
    if (!skin) return false;
    setSkin(skin);
    return true;
}

// Also puts slot colours, attachments and draw order back to the setup pose, while bones keep
// their local pose.
void Skeleton::setSkin(Skin* skin) {
    _skin = skin;
    updateActiveBones();
    findSetupAttachments();
    setSlotsToSetupPose();
}

Attachment* Skeleton::getAttachment(int slot, const std::string& name) const {
    if (_skin)
        if (Attachment* found = _skin->getAttachment(slot, name)) return found;
    return _data.defaultSkin ? _data.defaultSkin->getAttachment(slot, name) : nullptr;
}

void Skeleton::updateActiveBones() {
    for (auto& bone : _bones) {
        const auto& listed = _skin ? _skin->bones() : std::vector<int>();
        const bool inSkin = std::find(listed.begin(), listed.end(), bone->data.index) != listed.end();
        const int parent = bone->data.parent;
        // An inactive parent switches off its whole subtree: a child that needs no skin is still
        // inactive under a skin-only bone the skin does not list.
        const bool parentActive = parent < 0 || _bones[parent]->active;
        bone->active = parentActive && (!bone->data.skinRequired || inSkin);
    }
}

Bone* Skeleton::findBone(const std::string& name) {
    const int i = _data.findBone(name);
    return i < 0 ? nullptr : _bones[i].get();
}

Slot* Skeleton::findSlot(const std::string& name) {
    const int i = _data.findSlot(name);
    return i < 0 ? nullptr : _slots[i].get();
}

}  // namespace skel
