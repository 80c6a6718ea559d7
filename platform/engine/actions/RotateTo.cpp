#include "engine/actions/RotateTo.h"

#include <cmath>

namespace eng {

RotateTo* RotateTo::create(float duration, float angle) {
    return make<RotateTo>(duration, {angle, 0.0f, 0.0f}, RotationAxes::Plain);
}

RotateTo* RotateTo::create(float duration, float angleX, float angleY) {
    return make<RotateTo>(duration, {angleX, angleY, 0.0f}, RotationAxes::Pair);
}

RotateTo* RotateTo::create(float duration, const Vec3& angles) {
    return make<RotateTo>(duration, angles, RotationAxes::Rotation3D);
}

bool RotateTo::initWithDuration(float duration, const Vec3& angles, RotationAxes axes) {
    _end = angles;
    return RotateBy::initWithDuration(duration, Vec3(), axes);
}

float RotateTo::shortestTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    return turn;
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    _delta = {shortestTurn(_start.x, _end.x), shortestTurn(_start.y, _end.y), shortestTurn(_start.z, _end.z)};
}

void RotateTo::update(float t) {
    if (_target && t == 1.0f)
        writeRotation(_target, _axes, _end);
    else
        RotateBy::update(t);
}

RotateTo* RotateTo::clone() const {
    return make<RotateTo>(_duration, _end, _axes);
}

RotateTo* RotateTo::reverse() const {
    return nullptr;
}

}  // namespace eng
