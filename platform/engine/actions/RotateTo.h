#pragma once

#include "engine/actions/RotateBy.h"

namespace eng {

// Turns the node to angles (degrees, clockwise) the short way round: each angle turns by at
// most 180 degrees. The turn is taken when the action starts; the last step sets the requested
// angles exactly (not a multiple of 360 off).
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float angle);
    static RotateTo* create(float duration, float angleX, float angleY);
    static RotateTo* create(float duration, const Vec3& angles);
    bool initWithDuration(float duration, const Vec3& angles, RotationAxes axes);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
    // A turn to fixed angles has no way back: null.
    RotateTo* reverse() const override;

    // The turn from one angle to another, between -180 and 180 degrees.
    static float shortestTurn(float from, float to);

private:
    Vec3 _end;
};

}  // namespace eng
