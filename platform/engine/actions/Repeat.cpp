#include "engine/actions/Repeat.h"

#include <cmath>

#include "engine/base/FinishCreate.h"

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* repeat = new Repeat();
    return finishCreate(repeat, repeat->initWithAction(action, times));
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    action->retain();
    _inner = action;
    _times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (_inner) _inner->release();
}

void Repeat::startWithTarget(Node* target) {
    if (_innerOpen) _inner->stop();  // restarted without a stop
    ActionInterval::startWithTarget(target);
    _pass = 0;
    _innerOpen = false;
}

void Repeat::stop() {
    if (_innerOpen) {
        _innerOpen = false;
        _inner->stop();
    }
    ActionInterval::stop();
}

void Repeat::openPass() {
    _inner->startWithTarget(_target);
    _innerOpen = true;
}

// Finishes the running pass; the action may stop this repeat on the way.
void Repeat::closePass() {
    _inner->update(1.0f);
    if (!_target) return;
    _innerOpen = false;
    _inner->stop();
    ++_pass;
}

void Repeat::update(float t) {
    if (!_target || _times == 0) return;
    if (_inner->getDuration() <= 0.0f) {
        // Every pass takes no time: all of them run now.
        while (_target && _pass < _times) {
            openPass();
            closePass();
        }
        return;
    }
    double passes = static_cast<double>(t) * _times;
    double nearest = std::round(passes);
    if (std::fabs(passes - nearest) <= TIME_EPSILON * _times) passes = nearest;
    if (!_innerOpen && _pass < _times) openPass();
    while (_pass + 1 < _times && passes >= _pass + 1.0) {
        closePass();
        if (!_target) return;
        openPass();
    }
    if (_innerOpen) _inner->update(static_cast<float>(passes - _pass));
}

Repeat* Repeat::clone() const {
    return create(_inner->clone(), _times);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = _inner->reverse();
    return back ? create(back, _times) : nullptr;
}

}  // namespace eng
