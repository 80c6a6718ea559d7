/*
 * Reuses the whole spline motion of CardinalSplineTo and changes only the origin: pathOrigin
 * answers the node's position, which the base reads once at start and adds to the points.
 * Reversing therefore has to re-base the points as well as turn their order.
 */
#include "engine/actions/CardinalSplineBy.h"

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

CardinalSplineBy* CardinalSplineBy::create(float duration, const PointArray& points, float tension) {
    auto* action = new CardinalSplineBy();
    return finishCreate(action, action->initWithDuration(duration, points, tension));
}

Vec2 CardinalSplineBy::pathOrigin(Node* target) const {
    return target->getPosition();
}

CardinalSplineBy* CardinalSplineBy::clone() const {
    return create(_duration, _points, _tension);
}

// Needs at least one point, which initWithDuration guarantees for an action's own list. Points
// (0,0), (3,0), (10,0) become (0,0), (-7,0), (-10,0), so a node standing at the old end travels
// back to the old start.
PointArray CardinalSplineBy::reversedRelative(const PointArray& points) {
    // The reversed path starts where this one ends, at the last point.
    Vec2 last = points.getControlPointAtIndex(static_cast<long>(points.count()) - 1);
    PointArray reversed;
    for (auto it = points.getControlPoints().rbegin(); it != points.getControlPoints().rend(); ++it)
        reversed.addControlPoint(*it - last);
    return reversed;
}

CardinalSplineBy* CardinalSplineBy::reverse() const {
    return create(_duration, reversedRelative(_points), _tension);
}

}  // namespace eng
