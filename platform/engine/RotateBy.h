#pragma once

#include "engine/ActionInterval.h"
#include "engine/RotationAxes.h"

namespace eng {

// Turns the node by angles (degrees, clockwise): the plain rotation, the two rotation skews,
// or the 3D rotation.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    static RotateBy* create(float duration, float angleX, float angleY);
    static RotateBy* create(float duration, const Vec3& angles);
    bool initWithDuration(float duration, const Vec3& angles, RotationAxes axes);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    Vec3 _delta, _start;
    RotationAxes _axes = RotationAxes::Plain;
};

}  // namespace eng
