/*
 * Captures the node's skew at the start and moves it along a straight line to the end angles,
 * which SkewBy fills in before each start.
 */
#include "engine/actions/SkewTo.h"

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    auto* action = new SkewTo();
    return finishCreate(action, action->initWithDuration(duration, skewX, skewY));
}

bool SkewTo::initWithDuration(float duration, float skewX, float skewY) {
    _endX = skewX;
    _endY = skewY;
    return ActionInterval::initWithDuration(duration);
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getSkewX();
    _startY = target->getSkewY();
    _deltaX = _endX - _startX;
    _deltaY = _endY - _startY;
}

void SkewTo::update(float t) {
    if (!_target) return;
    // At t 1 the ends are written as they are, since start + (end - start) may be off by a float
    // rounding; other values of t, also outside 0..1, follow the line.
    bool last = t == 1.0f;
    _target->setSkewX(last ? _endX : _startX + _deltaX * t);
    _target->setSkewY(last ? _endY : _startY + _deltaY * t);
}

SkewTo* SkewTo::clone() const {
    return create(_duration, _endX, _endY);
}

SkewTo* SkewTo::reverse() const {
    return nullptr;
}

}  // namespace eng
