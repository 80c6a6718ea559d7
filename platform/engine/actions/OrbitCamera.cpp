#include "engine/actions/OrbitCamera.h"

#include <cmath>

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX) {
    auto* action = new OrbitCamera();
    return finishCreate(action, action->initWithDuration(duration, radius, deltaRadius, angleZ, deltaAngleZ,
                                                         angleX, deltaAngleX));
}

bool OrbitCamera::initWithDuration(float duration, float radius, float deltaRadius, float angleZ,
                                   float deltaAngleZ, float angleX, float deltaAngleX) {
    _radius = radius;
    _deltaRadius = deltaRadius;
    _angleZ = angleZ;
    _deltaAngleZ = deltaAngleZ;
    _angleX = angleX;
    _deltaAngleX = deltaAngleX;
    return ActionInterval::initWithDuration(duration);
}

void OrbitCamera::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startRotationZ = target->getRotation3D().z;
}

void OrbitCamera::update(float t) {
    if (!_target) return;
    _state.radius = _radius + _deltaRadius * t;
    _state.angleZ = _angleZ + _deltaAngleZ * t;
    _state.angleX = _angleX + _deltaAngleX * t;
    float polar = _state.angleZ * kDegToRad, azimuth = _state.angleX * kDegToRad;
    _state.eye = {_state.radius * std::sin(polar) * std::cos(azimuth),
                  _state.radius * std::sin(polar) * std::sin(azimuth), _state.radius * std::cos(polar)};
    _target->setRotation3D({_state.angleX, _state.angleZ, _startRotationZ});
}

OrbitCamera* OrbitCamera::clone() const {
    return create(_duration, _radius, _deltaRadius, _angleZ, _deltaAngleZ, _angleX, _deltaAngleX);
}

OrbitCamera* OrbitCamera::reverse() const {
    return create(_duration, _radius + _deltaRadius, -_deltaRadius, _angleZ + _deltaAngleZ, -_deltaAngleZ,
                  _angleX + _deltaAngleX, -_deltaAngleX);
}

}  // namespace eng
