#pragma once

#include "skeleton/SkeletonData.h"

namespace skel {

// A bone's pose: local values and the world matrix in the skeleton's space.
class Bone {
public:
    explicit Bone(const BoneData& data) : data(data) { setToSetupPose(); }

    void setToSetupPose();
    // From the parent's world matrix, or the skeleton's root transform for a root bone.
    void updateWorldTransform(const Bone* parent, float rootX, float rootY, float rootScaleX, float rootScaleY);
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    // A point of the bone's space in the skeleton's.
    void localToWorld(float x, float y, float& outX, float& outY) const;

    const BoneData& data;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
    bool active = true;
};

}  // namespace skel
