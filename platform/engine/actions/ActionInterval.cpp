#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    _elapsed = 0.0;
    _firstTick = true;
    return true;
}

bool ActionInterval::isDone() const {
    return !_firstTick && _elapsed + TIME_EPSILON >= _duration;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
    _firstTick = true;
}

void ActionInterval::step(float dt) {
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0.0;
    } else {
        _elapsed += dt;
    }
    if (_duration <= 0.0f) {
        update(1.0f);
        return;
    }
    double t = (_elapsed + TIME_EPSILON >= _duration) ? 1.0 : _elapsed / _duration;
    update(static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

}  // namespace eng
