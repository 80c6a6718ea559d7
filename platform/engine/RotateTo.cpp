#include "engine/RotateTo.h"

#include <cmath>

#include "engine/ActionCreate.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float angle) {
    auto* action = new RotateTo();
    return finishCreate(action, action->initWithDuration(duration, {angle, 0.0f, 0.0f}, RotationAxes::Plain));
}

RotateTo* RotateTo::create(float duration, float angleX, float angleY) {
    auto* action = new RotateTo();
    return finishCreate(action,
                        action->initWithDuration(duration, {angleX, angleY, 0.0f}, RotationAxes::Pair));
}

RotateTo* RotateTo::create(float duration, const Vec3& angles) {
    auto* action = new RotateTo();
    return finishCreate(action, action->initWithDuration(duration, angles, RotationAxes::Rotation3D));
}

bool RotateTo::initWithDuration(float duration, const Vec3& angles, RotationAxes axes) {
    _end = angles;
    _axes = axes;
    return ActionInterval::initWithDuration(duration);
}

float RotateTo::shortestTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    return turn;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = readRotation(target, _axes);
    _turn = {shortestTurn(_start.x, _end.x), shortestTurn(_start.y, _end.y), shortestTurn(_start.z, _end.z)};
}

void RotateTo::update(float t) {
    if (!_target) return;
    if (t == 1.0f) {
        writeRotation(_target, _axes, _end);
        return;
    }
    writeRotation(_target, _axes, {_start.x + _turn.x * t, _start.y + _turn.y * t, _start.z + _turn.z * t});
}

RotateTo* RotateTo::clone() const {
    auto* action = new RotateTo();
    return finishCreate(action, action->initWithDuration(_duration, _end, _axes));
}

RotateTo* RotateTo::reverse() const {
    return nullptr;
}

}  // namespace eng
