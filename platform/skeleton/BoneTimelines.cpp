/*
 * Writes interpolated key values onto one bone, combined with its setup values. Because the
 * current pose is not read, repeated calls do not add up, and the last timeline applied to a
 * property wins.
 */
#include "skeleton/BoneTimelines.h"

#include "skeleton/Skeleton.h"

namespace skel {

void RotateTimeline::apply(Skeleton& skeleton, float time) const {
    float angle;
    // Before the first key the bone keeps whatever pose it has.
    if (!valuesAt(time, &angle)) return;
    Bone& bone = *skeleton.getBones()[getTarget()];
    bone.rotation = bone.data.rotation + angle;
}

void BoneXYTimeline::setFrame(int frame, float time, float x, float y) {
    const float values[2] = {x, y};
    setFrameValues(frame, time, values);
}

void BoneXYTimeline::apply(Skeleton& skeleton, float time) const {
    float v[2];
    if (!valuesAt(time, v)) return;
    Bone& bone = *skeleton.getBones()[getTarget()];
    switch (getKind()) {
        case TimelineKind::Translate: bone.x = bone.data.x + v[0]; bone.y = bone.data.y + v[1]; break;
        case TimelineKind::Scale: bone.scaleX = bone.data.scaleX * v[0]; bone.scaleY = bone.data.scaleY * v[1]; break;
        default: bone.shearX = bone.data.shearX + v[0]; bone.shearY = bone.data.shearY + v[1]; break;
    }
}

}  // namespace skel
