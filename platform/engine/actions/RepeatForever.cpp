#include "engine/actions/RepeatForever.h"

#include "engine/base/FinishCreate.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new RepeatForever();
    return finishCreate(repeat, repeat->initWithAction(action));
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) return false;
    action->retain();
    _inner = action;
    return initWithDuration(action->getDuration());
}

RepeatForever::~RepeatForever() {
    if (_inner) _inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    _inner->step(dt);
    if (!_target || !_inner->isDone()) return;
    double leftover = static_cast<double>(_inner->getElapsed()) - _inner->getDuration();
    _inner->stop();
    _inner->startWithTarget(_target);
    // A pass of no length runs once a frame; a longer one starts now with the leftover time.
    if (_inner->getDuration() <= 0.0f) return;
    _inner->step(0.0f);
    if (_target && leftover > 0.0) _inner->step(static_cast<float>(leftover));
}

void RepeatForever::update(float t) {
    _inner->update(t);
}

RepeatForever* RepeatForever::clone() const {
    return create(_inner->clone());
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* back = _inner->reverse();
    return back ? create(back) : nullptr;
}

}  // namespace eng
