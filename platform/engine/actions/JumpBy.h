#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/PositionTrack.h"

namespace eng {

// Moves the node by an offset in a number of parabolic hops of a given height:
// x = dx * t, y = dy * t + 4 * height * f * (1 - f), with f the fraction of the current hop.
class JumpBy : public ActionInterval {
public:
    // A negative jump count counts as 0 (a straight move).
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Vec2 hopOffset(float t) const;

    Vec2 _delta;
    float _height = 0.0f;
    int _jumps = 0;
    PositionTrack _track;
};

}  // namespace eng
