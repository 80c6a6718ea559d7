/*
 * Maps the action's time to a segment between two neighbouring control points and blends the four
 * points around it into a position. startWithTarget fixes the origin through the virtual
 * pathOrigin, so a subclass can shift the whole path without touching the spline code; update then
 * places the node relative to that origin.
 */
#include "engine/actions/CardinalSplineTo.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FinishCreate.h"

namespace eng {

CardinalSplineTo* CardinalSplineTo::create(float duration, const PointArray& points, float tension) {
    auto* action = new CardinalSplineTo();
    return finishCreate(action, action->initWithDuration(duration, points, tension));
}

bool CardinalSplineTo::initWithDuration(float duration, const PointArray& points, float tension) {
    // Refusing an empty list here lets pointAt and update read a first and a last point without
    // checking.
    if (points.empty()) return false;
    _points = points;
    _tension = tension;
    return ActionInterval::initWithDuration(duration);
}

Vec2 CardinalSplineTo::pathOrigin(Node*) const {
    return Vec2::ZERO;
}

void CardinalSplineTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _track.begin(target, pathOrigin(target));
}

// The four weights add up to 1. At t = 0 only p1 counts and at t = 1 only p2, so neighbouring
// segments join exactly at the control points. At tension 1 the factor s is 0, p0 and p3 drop out
// and the segment is straight.
Vec2 CardinalSplineTo::cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3,
                                        float tension, float t) {
    float t2 = t * t, t3 = t2 * t;
    float s = (1.0f - tension) / 2.0f;
    float b1 = s * (-t3 + 2.0f * t2 - t);
    float b2 = s * (-t3 + t2) + (2.0f * t3 - 3.0f * t2 + 1.0f);
    float b3 = s * (t3 - 2.0f * t2 + t) + (-2.0f * t3 + 3.0f * t2);
    float b4 = s * (t3 - t2);
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

Vec2 CardinalSplineTo::pointAt(float t) const {
    long segments = static_cast<long>(_points.count()) - 1;
    // A single point has no segment to interpolate, so it is the answer at any time.
    if (segments <= 0) return _points.getControlPointAtIndex(0);
    long segment = 0;
    float local = 0.0f;
    if (t >= 1.0f) {
        segment = segments - 1;
        // An overshooting ease can pass t beyond 1; the last segment is then extended. With 4
        // points, t = 1.1 gives segment 2 and local time 1.3.
        local = 1.0f + (t - 1.0f) * segments;
    } else if (t > 0.0f) {
        float scaled = t * segments;
        // With 4 points there are 3 segments, and t = 0.5 gives scaled 1.5: segment 1, local 0.5.
        // The min keeps a product that rounds up to 3 in the last segment.
        segment = std::min(static_cast<long>(std::floor(scaled)), segments - 1);
        local = scaled - segment;
    } else {
        // A time below 0 leaves local negative and extends the first segment backwards.
        local = t * segments;
    }
    // On the first segment the first index is -1, and on the last one the fourth equals the count,
    // so getControlPointAtIndex must accept indexes just outside the list.
    return cardinalSplineAt(_points.getControlPointAtIndex(segment - 1),
                            _points.getControlPointAtIndex(segment),
                            _points.getControlPointAtIndex(segment + 1),
                            _points.getControlPointAtIndex(segment + 2), _tension, local);
}

void CardinalSplineTo::update(float t) {
    if (!_target) return;
    // The end is taken straight from the last point, free of the rounding in the spline
    // arithmetic.
    if (t == 1.0f)
        _track.placeAt(_target, _track.origin() +
                                    _points.getControlPointAtIndex(static_cast<long>(_points.count()) - 1));
    else
        _track.place(_target, pointAt(t));
}

CardinalSplineTo* CardinalSplineTo::clone() const {
    return create(_duration, _points, _tension);
}

CardinalSplineTo* CardinalSplineTo::reverse() const {
    return create(_duration, _points.reverse(), _tension);
}

}  // namespace eng
