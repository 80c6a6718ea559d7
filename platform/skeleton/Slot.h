#pragma once

#include "skeleton/SkeletonData.h"

namespace skel {

class Bone;

class Slot {
public:
    Slot(const SlotData& data, Bone& bone) : data(data), bone(bone) {}

    const SlotData& data;
    Bone& bone;
    Color color, dark;
    Attachment* attachment = nullptr;  // owned by a skin
};

}  // namespace skel
