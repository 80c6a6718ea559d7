/*
 * Passes start, update and stop on to a wrapped action, which is started on its own node in place
 * of the one given.
 */
#include "engine/actions/TargetedAction.h"

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    auto* targeted = new TargetedAction();
    return finishCreate(targeted, targeted->initWithTarget(target, action));
}

bool TargetedAction::initWithTarget(Node* target, FiniteTimeAction* action) {
    // Refused before anything is retained, so the members stay null, which the destructor checks
    // for.
    if (!target || !action) return false;
    target->retain();
    action->retain();
    _forcedTarget = target;
    _action = action;
    return initWithDuration(action->getDuration());
}

TargetedAction::~TargetedAction() {
    if (_action) _action->release();
    if (_forcedTarget) _forcedTarget->release();
}

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _action->startWithTarget(_forcedTarget);
}

void TargetedAction::stop() {
    _action->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float t) {
    // _target is the node this action was run on and serves here only as a sign that it is still
    // running.
    if (_target) _action->update(t);
}

TargetedAction* TargetedAction::clone() const {
    // The copy gets its own action but shares the node.
    return create(_forcedTarget, _action->clone());
}

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* back = _action->reverse();
    return back ? create(_forcedTarget, back) : nullptr;
}

}  // namespace eng
