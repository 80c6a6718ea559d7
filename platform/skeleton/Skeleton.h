#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skeleton/Bone.h"
#include "skeleton/Slot.h"

namespace skel {

// One posed instance of skeleton data.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& getData() const { return _data; }
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

    // False, with nothing changed, for an unknown name; an empty name clears the skin.
    bool setSkin(const std::string& name);
    void setSkin(Skin* skin);
    Skin* getSkin() const { return _skin; }
    // The skin's attachment, else the default skin's; null when neither has it.
    Attachment* getAttachment(int slot, const std::string& name) const;

    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);
    std::vector<std::unique_ptr<Bone>>& getBones() { return _bones; }
    std::vector<std::unique_ptr<Slot>>& getSlots() { return _slots; }
    std::vector<Slot*>& getDrawOrder() { return _drawOrder; }

    float x = 0, y = 0, scaleX = 1, scaleY = 1;  // a negative scale flips
    float time = 0;
    void update(float delta) { time += delta; }

private:
    void updateActiveBones();
    // Each slot's setup attachment under the current skin, found once per skin: the attachments
    // of the data's skins are fixed once the data is read.
    void findSetupAttachments();

    const SkeletonData& _data;
    std::vector<std::unique_ptr<Bone>> _bones;
    std::vector<std::unique_ptr<Slot>> _slots;
    std::vector<Slot*> _drawOrder;
    Skin* _skin = nullptr;
    std::vector<Attachment*> _setupAttachments;
};

}  // namespace skel
