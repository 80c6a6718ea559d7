#pragma once

#include "engine/actions/JumpBy.h"

namespace eng {

// Jumps the node to a position; the offset is taken when the action starts, and the last hop
// lands exactly there when nothing else moved the node meanwhile.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpTo* clone() const override;
    // A jump to a place has no way back: null.
    JumpBy* reverse() const override;

protected:
    Vec2 _end;
};

}  // namespace eng
