/*
 * Bends a cubic Bézier move into a symmetric arc. Creation just stores the end, side and height;
 * the control points are worked out when the action starts, from the target's position at that
 * moment.
 */
#include "view/KyBezierTo.h"

#include <cmath>

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"

KyBezierTo* KyBezierTo::create(float duration, const eng::Vec2& end, bool side, int height) {
    auto* action = new KyBezierTo();
    return eng::finishCreate(action, action->initWithDuration(duration, end, side, height));
}

bool KyBezierTo::initWithDuration(float duration, const eng::Vec2& end, bool side, int height) {
    _end = end;
    _side = side;
    _height = height;
    // The three end points are placeholders that startWithTarget overwrites.
    return eng::BezierTo::initWithDuration(duration, eng::BezierConfig{end, end, end});
}

float KyBezierTo::controlDistance(float length, int height) {
    // The angle in single precision, the right angle added in double, the tangent in single again:
    // the arcs match those drawn on the device to the last digit.
    auto h = static_cast<float>(height);
    float angle = 2.0f * std::atan2(h, length / 2.0f);
    auto turned = static_cast<float>(1.5707963267948966 - static_cast<double>(angle));
    // This equals length/4 - height²/length: a length of 200 and a height of 50 give 37.5.
    return h * std::tan(turned);
}

void KyBezierTo::startWithTarget(eng::Node* target) {
    eng::BezierBy::startWithTarget(target);
    eng::Vec2 p = target->getPosition();
    float dx = _end.x - p.x, dy = _end.y - p.y;
    float d = std::sqrt(dx * dx + dy * dy);
    float c = controlDistance(d, _height);
    auto s = static_cast<float>(_side ? _height : -_height);
    float theta = std::atan2(dy, dx);
    float cs = std::cos(theta), sn = std::sin(theta);
    // Both control points are laid out along the line and turned to its angle. From (0, 0) to
    // (200, 0) with height 50 and side true they are (37.5, 50) and (162.5, 50).
    _config.controlPoint1 = eng::Vec2(c * cs - s * sn, c * sn + s * cs);
    _config.controlPoint2 = eng::Vec2((d - c) * cs - s * sn, (d - c) * sn + s * cs);
    _config.endPosition = eng::Vec2(dx, dy);
    // _config holds offsets from the start, _toConfig the same points in absolute terms.
    _toConfig = {p + _config.controlPoint1, p + _config.controlPoint2, _end};
    _absoluteEnd = true;
}
