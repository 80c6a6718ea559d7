/*
 * Leaves the node alone in update, so only the duration matters, and reversing yields another wait
 * of the same length.
 */
#include "engine/actions/DelayTime.h"

#include "engine/base/FinishCreate.h"

namespace eng {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    return finishCreate(action, action->initWithDuration(duration));
}

void DelayTime::update(float) {}

DelayTime* DelayTime::clone() const {
    return create(_duration);
}

DelayTime* DelayTime::reverse() const {
    return create(_duration);
}

}  // namespace eng
