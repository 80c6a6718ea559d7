#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/RotationAxes.h"
#include "engine/base/FinishCreate.h"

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

protected:
    // A rotate action of type A: the tail of every create of both twins.
    template <class A>
    static A* make(float duration, const Vec3& angles, RotationAxes axes) {
        auto* action = new A();
        return finishCreate(action, action->initWithDuration(duration, angles, axes));
    }

    Vec3 _delta, _start;
    RotationAxes _axes = RotationAxes::Plain;
};

}  // namespace eng
