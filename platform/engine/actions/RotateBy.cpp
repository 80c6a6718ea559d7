#include "engine/actions/RotateBy.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float angle) {
    return make<RotateBy>(duration, {angle, 0.0f, 0.0f}, RotationAxes::Plain);
}

RotateBy* RotateBy::create(float duration, float angleX, float angleY) {
    return make<RotateBy>(duration, {angleX, angleY, 0.0f}, RotationAxes::Pair);
}

RotateBy* RotateBy::create(float duration, const Vec3& angles) {
    return make<RotateBy>(duration, angles, RotationAxes::Rotation3D);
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
    return make<RotateBy>(_duration, _delta, _axes);
}

RotateBy* RotateBy::reverse() const {
    return make<RotateBy>(_duration, {-_delta.x, -_delta.y, -_delta.z}, _axes);
}

}  // namespace eng
