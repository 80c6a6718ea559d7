/*
 * Works out visibility from the time alone, with no count of past blinks, so skipped frames do not
 * upset the rhythm. The state saved at start is put back both at the end and on stop.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

Blink* Blink::create(float duration, unsigned blinks) {
    auto* action = new Blink();
    return finishCreate(action, action->initWithDuration(duration, blinks));
}

bool Blink::initWithDuration(float duration, unsigned blinks) {
    _blinks = blinks;
    return ActionInterval::initWithDuration(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

void Blink::stop() {
    // Needs _target, so it comes before the base class's stop.
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!_target || _blinks == 0) return;
    // At t = 1 the phase is a whole number, which the rule below would show as hidden, so the end
    // is handled apart.
    if (t >= 1.0f) {
        _target->setVisible(_originalVisible);
        return;
    }
    // With 3 blinks, t = 0.4 gives phase 1.2 and a hidden node, t = 0.5 gives 1.5 and a shown one.
    double phase = static_cast<double>(t) * _blinks;
    _target->setVisible(phase - std::floor(phase) >= 0.5);
}

Blink* Blink::clone() const {
    return create(_duration, _blinks);
}

Blink* Blink::reverse() const {
    return clone();
}

}  // namespace eng
