/*
 * Answers name look-ups over the loaded skeleton data: bones and slots yield an index, while
 * skins, animations and events yield a pointer that the data goes on owning.
 */
#include "skeleton/SkeletonData.h"

namespace skel {

namespace {

template <typename T>
int indexByName(const std::vector<T>& items, const std::string& name) {
    // Scans in order, so the first of two equal names wins.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

template <typename T>
T* findByName(const std::vector<std::unique_ptr<T>>& items, const std::string& name) {
    for (const auto& item : items)
        if (item->getName() == name) return item.get();
    return nullptr;
}

}  // namespace

void Skin::setAttachment(int slot, const std::string& name, std::unique_ptr<Attachment> attachment) {
    // A second attachment under the same slot and name replaces the first and destroys it, so
    // pointers got earlier from getAttachment go stale.
    _attachments[{slot, name}] = std::move(attachment);
}

Attachment* Skin::getAttachment(int slot, const std::string& name) const {
    // Probe holds the address of name, which has to last just for this call.
    const auto it = _attachments.find(ByKey::Probe(slot, &name));
    return it == _attachments.end() ? nullptr : it->second.get();
}

int SkeletonData::findBone(const std::string& name) const { return indexByName(bones, name); }
int SkeletonData::findSlot(const std::string& name) const { return indexByName(slots, name); }
Skin* SkeletonData::findSkin(const std::string& name) const { return findByName(skins, name); }
Animation* SkeletonData::findAnimation(const std::string& name) const { return findByName(animations, name); }

EventData* SkeletonData::findEvent(const std::string& name) const {
    for (const auto& e : events)
        if (e->name == name) return e.get();
    return nullptr;
}

}  // namespace skel
