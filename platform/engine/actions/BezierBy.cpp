#include "engine/actions/BezierBy.h"

#include "engine/base/FinishCreate.h"

namespace eng {

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* action = new BezierBy();
    return finishCreate(action, action->initWithDuration(duration, config));
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    _config = config;
    return ActionInterval::initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _track.begin(target, target->getPosition());
}

Vec2 BezierBy::pointAt(const BezierConfig& config, float t) {
    float u = 1.0f - t;
    float b1 = 3.0f * t * u * u, b2 = 3.0f * t * t * u, b3 = t * t * t;
    return config.controlPoint1 * b1 + config.controlPoint2 * b2 + config.endPosition * b3;
}

void BezierBy::update(float t) {
    if (_target) _track.place(_target, pointAt(_config, t));
}

BezierBy* BezierBy::clone() const {
    return create(_duration, _config);
}

BezierBy* BezierBy::reverse() const {
    // Seen from the end, the control points swap places and everything shifts by -end.
    BezierConfig back{_config.controlPoint2 - _config.endPosition,
                      _config.controlPoint1 - _config.endPosition, -_config.endPosition};
    return create(_duration, back);
}

}  // namespace eng
