/*
 * Interpolates between the opacity read at start and a fixed goal. The start value belongs to one
 * run, so clone copies only the goal and the duration.
 */
#include "engine/actions/FadeTo.h"

#include "engine/actions/internal/ByteClamp.h"
#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    return finishCreate(action, action->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    _toOpacity = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _fromOpacity = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!_target) return;
    // From 255 to 0, t = 0.25 gives 191.25, stored as 191. An overshooting ease with t = 1.1 from
    // 0 to 255 gives 280.5, which the clamp holds at 255.
    float value = _fromOpacity + (static_cast<float>(_toOpacity) - _fromOpacity) * t;
    _target->setOpacity(clampToByte(value));
}

FadeTo* FadeTo::clone() const {
    return create(_duration, _toOpacity);
}

FadeTo* FadeTo::reverse() const {
    return nullptr;
}

}  // namespace eng
