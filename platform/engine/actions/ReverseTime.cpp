#include "engine/actions/ReverseTime.h"

#include "engine/actions/Sequence.h"
#include "engine/base/FinishCreate.h"

namespace eng {

ReverseTime* ReverseTime::create(FiniteTimeAction* action) {
    auto* reversed = new ReverseTime();
    return finishCreate(reversed, reversed->initWithAction(action));
}

bool ReverseTime::initWithAction(FiniteTimeAction* action) {
    if (!action) return false;
    action->retain();
    _action = action;
    return initWithDuration(action->getDuration());
}

ReverseTime::~ReverseTime() {
    if (_action) _action->release();
}

void ReverseTime::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _action->startWithTarget(target);
}

void ReverseTime::stop() {
    _action->stop();
    ActionInterval::stop();
}

void ReverseTime::update(float t) {
    if (_target) _action->update(1.0f - t);
}

ReverseTime* ReverseTime::clone() const {
    return create(_action->clone());
}

ActionInterval* ReverseTime::reverse() const {
    FiniteTimeAction* copy = _action->clone();
    if (auto* interval = dynamic_cast<ActionInterval*>(copy)) return interval;
    return Sequence::create({copy});
}

}  // namespace eng
