#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace eng {

// Orbits the camera that looks at the node over a sphere: the radius, the angle from the z axis
// (angle z) and the angle about it (angle x) each go from a start value by a change, in degrees.
// Headless, the camera is a record kept on the action (getCameraState), and the orbit shows on
// the node as its 3D rotation: y follows angle z (the turn about the vertical axis of a card
// flip), x follows angle x; the node's plain rotation is left as it was.
class OrbitCamera : public ActionInterval {
public:
    struct CameraState {
        float radius = 0.0f;
        float angleZ = 0.0f;  // degrees
        float angleX = 0.0f;  // degrees
        Vec3 eye;             // camera position relative to the node's centre
    };

    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ,
                               float deltaAngleZ, float angleX, float deltaAngleX);
    bool initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                          float angleX, float deltaAngleX);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    OrbitCamera* clone() const override;
    // From where this orbit ends back to where it starts.
    OrbitCamera* reverse() const override;

    const CameraState& getCameraState() const { return _state; }

private:
    float _radius = 0.0f, _deltaRadius = 0.0f;
    float _angleZ = 0.0f, _deltaAngleZ = 0.0f;
    float _angleX = 0.0f, _deltaAngleX = 0.0f;
    float _startRotationZ = 0.0f;
    CameraState _state;
};

}  // namespace eng
