#include "engine/RotateBy.h"

#include "engine/ActionCreate.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float angle) {
    auto* action = new RotateBy();
    return finishCreate(action, action->initWithDuration(duration, {angle, 0.0f, 0.0f}, RotationAxes::Plain));
}

RotateBy* RotateBy::create(float duration, float angleX, float angleY) {
    auto* action = new RotateBy();
    return finishCreate(action,
                        action->initWithDuration(duration, {angleX, angleY, 0.0f}, RotationAxes::Pair));
}

RotateBy* RotateBy::create(float duration, const Vec3& angles) {
    auto* action = new RotateBy();
    return finishCreate(action, action->initWithDuration(duration, angles, RotationAxes::Rotation3D));
}

bool RotateBy::initWithDuration(float duration, const Vec3& angles, RotationAxes axes) {
    _delta = angles;
    _axes = axes;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = readRotation(target, _axes);
}

void RotateBy::update(float t) {
    if (_target)
        writeRotation(_target, _axes,
                      {_start.x + _delta.x * t, _start.y + _delta.y * t, _start.z + _delta.z * t});
}

RotateBy* RotateBy::clone() const {
    auto* action = new RotateBy();
    return finishCreate(action, action->initWithDuration(_duration, _delta, _axes));
}

RotateBy* RotateBy::reverse() const {
    auto* action = new RotateBy();
    return finishCreate(action,
                        action->initWithDuration(_duration, {-_delta.x, -_delta.y, -_delta.z}, _axes));
}

}  // namespace eng
