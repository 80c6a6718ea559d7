/*
 * Interpolates a node's scale from its value at the start to fixed ends, with starts and deltas
 * captured once per run; ScaleBy reuses it by filling in the ends first.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    return finishCreate(action, action->initWithDuration(duration, scaleX, scaleY));
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY, float scaleZ) {
    auto* action = new ScaleTo();
    return finishCreate(action, action->initWithDuration(duration, scaleX, scaleY, scaleZ));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY, float scaleZ) {
    _endX = scaleX;
    _endY = scaleY;
    _endZ = scaleZ;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    _deltaX = _endX - _startX;
    _deltaY = _endY - _startY;
    _startZ = target->getScaleZ();
    _deltaZ = _endZ - _startZ;
}

// Each step works from the captured start, not from the node's current scale, so rounding does not
// pile up. Eased t may leave 0..1: from 1 to 2, t 1.1 gives 2.1.
void ScaleTo::update(float t) {
    if (!_target) return;
    if (t == 1.0f) {
        _target->setScale(_endX, _endY);  // exactly, whatever the float steps summed to
        _target->setScaleZ(_endZ);
    } else {
        _target->setScale(_startX + _deltaX * t, _startY + _deltaY * t);
        _target->setScaleZ(_startZ + _deltaZ * t);
    }
}

ScaleTo* ScaleTo::clone() const {
    // The copy takes its own starts and deltas when it runs.
    return create(_duration, _endX, _endY, _endZ);
}

ScaleTo* ScaleTo::reverse() const {
    return nullptr;
}

}  // namespace eng
