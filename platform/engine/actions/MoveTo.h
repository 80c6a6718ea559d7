#pragma once

#include "engine/actions/MoveBy.h"

namespace eng {

// Moves the node to a position; the offset is taken when the action starts.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    static MoveTo* create(float duration, const Vec3& position);
    bool initWithDuration(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec3& position);

    void startWithTarget(Node* target) override;
    // Lands exactly on the position when nothing else moved the node meanwhile.
    void update(float t) override;
    MoveTo* clone() const override;
    // A move to a place has no way back: null.
    MoveBy* reverse() const override;

protected:
    Vec3 _end;
};

}  // namespace eng
