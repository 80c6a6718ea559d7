#pragma once

#include "skeleton/CurveTimeline.h"

namespace skel {

// The bone timelines: keys are offsets from the setup pose (scale keys multiply it).
class RotateTimeline : public CurveTimeline {
public:
    RotateTimeline(int frameCount, int boneIndex) : CurveTimeline(TimelineKind::Rotate, boneIndex, frameCount, 1) {}
    void setFrame(int frame, float time, float angle) { setFrameValues(frame, time, &angle); }
    void apply(Skeleton& skeleton, float time) const override;
};

// Translate, scale and shear share a shape: two values a key.
class BoneXYTimeline : public CurveTimeline {
public:
    void setFrame(int frame, float time, float x, float y);
    void apply(Skeleton& skeleton, float time) const override;

protected:
    BoneXYTimeline(TimelineKind kind, int frameCount, int boneIndex) : CurveTimeline(kind, boneIndex, frameCount, 2) {}
};

class TranslateTimeline : public BoneXYTimeline {
public:
    TranslateTimeline(int frameCount, int boneIndex) : BoneXYTimeline(TimelineKind::Translate, frameCount, boneIndex) {}
};

class ScaleTimeline : public BoneXYTimeline {
public:
    ScaleTimeline(int frameCount, int boneIndex) : BoneXYTimeline(TimelineKind::Scale, frameCount, boneIndex) {}
};

class ShearTimeline : public BoneXYTimeline {
public:
    ShearTimeline(int frameCount, int boneIndex) : BoneXYTimeline(TimelineKind::Shear, frameCount, boneIndex) {}
};

}  // namespace skel
