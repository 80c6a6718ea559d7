#pragma once

#include "zubCore/component/animation/BaseAniPlayer.h"

namespace qz {

class SkeletonAnimation;

// Plays an action of a skeleton: the action table names the animation played on track 0. Each
// completion is the end of a play.
class SpineAniPlayer : public BaseAniPlayer {
public:
    // Null when the skeleton of that file does not load.
    static SpineAniPlayer* create(const std::string& file, const AnimationID& id);

    Kind getKind() const override { return Kind::Skeleton; }
    SkeletonAnimation* getSkeletonAnimation() const { return _skeleton; }
    bool resetAnimation(const std::string& file, const AnimationID& id) override;
    BaseAniPlayer* clone() const override;
    eng::Rect getCollisionBox() const override;
    eng::Rect getAttackBox() const override;
    bool hasAction(int actionId) const override;

protected:
    void restart() override;

private:
    bool initWithFile(const std::string& file, const AnimationID& id);
    bool useSkeleton(const std::string& file);

    SkeletonAnimation* _skeleton = nullptr;  // a child
};

}  // namespace qz
