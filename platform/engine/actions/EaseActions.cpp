/*
 * Wraps an interval action and forwards start, stop and update to it, with the time passed through
 * ease() on the way. The wrapper holds a reference to the inner action from init until its
 * destructor and takes over its duration. Reversing asks the inner action first and gives null if
 * that has no reverse; otherwise the result is wrapped in the matching opposite curve.
 */
#include "engine/actions/EaseActions.h"

namespace eng {

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    // Retained before the base init, so the destructor's release is balanced even if that init
    // fails.
    action->retain();
    _inner = action;
    return initWithDuration(action->getDuration());
}

ActionEase::~ActionEase() {
    if (_inner) _inner->release();
}

// The inner action is used unchecked here and in stop and update, so a successful initWithAction
// must come first.
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

// The eased time may lie outside 0..1 on the back and elastic curves, so inner actions have to
// cope with such values.
void ActionEase::update(float t) {
    if (_target) _inner->update(ease(t));
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    _rate = rate;
    return ActionEase::initWithAction(action);
}

namespace {
// Shared by the three rate eases, whose create functions differ only in the class to build.
template <class Ease>
Ease* createRate(ActionInterval* action, float rate) {
    auto* ease = new Ease();
    return finishCreate(ease, ease->initWithAction(action, rate));
}
}  // namespace

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createRate<EaseIn>(action, rate);
}
// The inner action is cloned too, so the two eases do not drive the same running state.
EaseIn* EaseIn::clone() const {
    return create(_inner->clone(), _rate);
}
EaseRateAction* EaseIn::reverse() const {
    ActionInterval* back = _inner->reverse();
    return back ? EaseOut::create(back, _rate) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createRate<EaseOut>(action, rate);
}
EaseOut* EaseOut::clone() const {
    return create(_inner->clone(), _rate);
}
EaseRateAction* EaseOut::reverse() const {
    ActionInterval* back = _inner->reverse();
    return back ? EaseIn::create(back, _rate) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createRate<EaseInOut>(action, rate);
}
EaseInOut* EaseInOut::clone() const {
    return create(_inner->clone(), _rate);
}
// For a rate above 0 the curve is symmetric about its middle, f(1 - t) = 1 - f(t), so the reverse
// keeps the same ease.
EaseInOut* EaseInOut::reverse() const {
    ActionInterval* back = _inner->reverse();
    return back ? create(back, _rate) : nullptr;
}

EaseCurveAction* EaseCurveAction::create(EaseCurve curve, ActionInterval* action, float period) {
    auto* ease = new EaseCurveAction();
    return finishCreate(ease, ease->initWithCurve(curve, action, period));
}

bool EaseCurveAction::initWithCurve(EaseCurve curve, ActionInterval* action, float period) {
    _curve = curve;
    _period = period;
    return initWithAction(action);
}

EaseCurveAction* EaseCurveAction::clone() const {
    return create(_curve, _inner->clone(), _period);
}

// Picks the opposite curve at run time: CubicIn, number 6 in the enum, becomes CubicOut, number 7.
// The period carries over unchanged.
EaseCurveAction* EaseCurveAction::reverse() const {
    ActionInterval* back = _inner->reverse();
    return back ? create(reversedCurve(_curve), back, _period) : nullptr;
}

}  // namespace eng
