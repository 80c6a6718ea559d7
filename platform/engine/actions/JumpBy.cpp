#include "engine/actions/JumpBy.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FinishCreate.h"

namespace eng {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new JumpBy();
    return finishCreate(action, action->initWithDuration(duration, delta, height, jumps));
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    _delta = delta;
    _height = height;
    _jumps = std::max(0, jumps);
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _track.begin(target, target->getPosition());
}

Vec2 JumpBy::hopOffset(float t) const {
    double hops = static_cast<double>(t) * _jumps;
    double fraction = hops - std::floor(hops);
    float lift = static_cast<float>(4.0 * _height * fraction * (1.0 - fraction));
    return {_delta.x * t, _delta.y * t + lift};
}

void JumpBy::update(float t) {
    if (_target) _track.place(_target, hopOffset(t));
}

JumpBy* JumpBy::clone() const {
    return create(_duration, _delta, _height, _jumps);
}

JumpBy* JumpBy::reverse() const {
    return create(_duration, -_delta, _height, _jumps);
}

}  // namespace eng
