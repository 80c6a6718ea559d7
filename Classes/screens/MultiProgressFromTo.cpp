/*
 * Drives a segmented bar over time by mapping the action's progress onto a straight line between
 * two percentages.
 */
#include "screens/MultiProgressFromTo.h"

#include <cmath>

#include "engine/base/FinishCreate.h"
#include "screens/MultiProgressTimer.h"

MultiProgressFromTo* MultiProgressFromTo::create(float duration, float from, float to) {
    auto* action = new MultiProgressFromTo();
    return eng::finishCreate(action, action->initWithDuration(duration, from, to));
}

bool MultiProgressFromTo::initWithDuration(float duration, float from, float to) {
    // The check comes before anything is stored, so a refused action keeps its default range.
    if (!std::isfinite(duration) || !std::isfinite(from) || !std::isfinite(to)) return false;
    _from = from;
    _to = to;
    return ActionInterval::initWithDuration(duration);
}

MultiProgressFromTo* MultiProgressFromTo::clone() const {
    return create(_duration, _from, _to);
}

MultiProgressFromTo* MultiProgressFromTo::reverse() const {
    return create(_duration, _to, _from);
}

void MultiProgressFromTo::startWithTarget(eng::Node* target) {
    ActionInterval::startWithTarget(target);
}

void MultiProgressFromTo::update(float t) {
    // From 20 to 60, a t of 0.5 sets 40. The cast also covers a target that is null.
    if (auto* bar = dynamic_cast<MultiProgressTimer*>(_target)) bar->setPercentage(_from + (_to - _from) * t);
}
