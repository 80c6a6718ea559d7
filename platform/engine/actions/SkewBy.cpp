/*
 * Adds its angles to the skew found at each start and lets SkewTo interpolate to the sum.
 */
#include "engine/actions/SkewBy.h"

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) {
    auto* action = new SkewBy();
    return finishCreate(action, action->initWithDuration(duration, deltaX, deltaY));
}

bool SkewBy::initWithDuration(float duration, float deltaX, float deltaY) {
    _byX = deltaX;
    _byY = deltaY;
    return SkewTo::initWithDuration(duration, deltaX, deltaY);
}

// The ends come first because SkewTo's start takes its deltas from them: skew 10 with a change of
// 5 ends at 15, a further run at 20.
void SkewBy::startWithTarget(Node* target) {
    _endX = target->getSkewX() + _byX;
    _endY = target->getSkewY() + _byY;
    SkewTo::startWithTarget(target);
}

SkewBy* SkewBy::clone() const {
    return create(_duration, _byX, _byY);
}

SkewBy* SkewBy::reverse() const {
    return create(_duration, -_byX, -_byY);
}

}  // namespace eng
