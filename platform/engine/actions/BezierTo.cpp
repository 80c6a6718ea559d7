/*
 * Turns a curve given in absolute points into the offsets BezierBy works with each time the action
 * starts, then leaves the motion to the base except for the final landing. _toConfig keeps the
 * absolute points unchanged, while _config is overwritten at every start.
 */
#include "engine/actions/BezierTo.h"

#include "engine/base/FinishCreate.h"

namespace eng {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* action = new BezierTo();
    return finishCreate(action, action->initWithDuration(duration, config));
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
    _toConfig = config;
    return BezierBy::initWithDuration(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2& start = target->getPosition();
    // With the node at (10, 0) and an absolute end of (30, 5), the relative end becomes (20, 5).
    _config = {_toConfig.controlPoint1 - start, _toConfig.controlPoint2 - start,
               _toConfig.endPosition - start};
    _absoluteEnd = true;
}

void BezierTo::update(float t) {
    // Land exactly on the end point unless something else moved the node on the way.
    if (_target && _absoluteEnd && t == 1.0f)
        _track.placeAt(_target, _toConfig.endPosition);
    else
        BezierBy::update(t);
}

// Copies _toConfig, because _config holds offsets from this action's own start position once it
// has run.
BezierTo* BezierTo::clone() const {
    return create(_duration, _toConfig);
}

BezierBy* BezierTo::reverse() const {
    return nullptr;
}

}  // namespace eng
