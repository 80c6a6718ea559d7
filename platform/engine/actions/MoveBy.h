#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/PositionTrack.h"
#include "engine/base/Vec2.h"

namespace eng {

// Moves the node by an offset. Built with a 3D offset it moves the node's z as well.
// Other motion of the node while it runs is kept (see PositionTrack).
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    static MoveBy* create(float duration, const Vec3& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec3& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

    const Vec3& getDelta() const { return _delta; }
    bool is3D() const { return _is3D; }

protected:
    Vec3 _delta;
    bool _is3D = false;
    PositionTrack _track;
};

}  // namespace eng
