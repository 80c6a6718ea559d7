#include "engine/actions/JumpTo.h"

#include "engine/base/FinishCreate.h"

namespace eng {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new JumpTo();
    return finishCreate(action, action->initWithDuration(duration, position, height, jumps));
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    _end = position;
    return JumpBy::initWithDuration(duration, Vec2::ZERO, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _end - target->getPosition();
}

void JumpTo::update(float t) {
    if (!_target) return;
    if (t == 1.0f)
        _track.placeAt(_target, _end);
    else
        JumpBy::update(t);
}

JumpTo* JumpTo::clone() const {
    return create(_duration, _end, _height, _jumps);
}

JumpBy* JumpTo::reverse() const {
    return nullptr;
}

}  // namespace eng
