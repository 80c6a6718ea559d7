#include "engine/actions/MoveBy.h"

#include "engine/base/FinishCreate.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    return finishCreate(action, action->initWithDuration(duration, delta));
}

MoveBy* MoveBy::create(float duration, const Vec3& delta) {
    auto* action = new MoveBy();
    return finishCreate(action, action->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    _delta = {delta.x, delta.y, 0.0f};
    _is3D = false;
    return ActionInterval::initWithDuration(duration);
}

bool MoveBy::initWithDuration(float duration, const Vec3& delta) {
    _delta = delta;
    _is3D = true;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _track.begin(target, target->getPosition());
    if (_is3D) _track.beginZ(target, target->getPositionZ());
}

void MoveBy::update(float t) {
    Node* target = _target;
    if (!target) return;
    _track.place(target, Vec2(_delta.x, _delta.y) * t);
    if (_is3D) _track.placeZ(target, _delta.z * t);
}

MoveBy* MoveBy::clone() const {
    return _is3D ? create(_duration, _delta) : create(_duration, Vec2(_delta.x, _delta.y));
}

MoveBy* MoveBy::reverse() const {
    Vec3 back{-_delta.x, -_delta.y, -_delta.z};
    return _is3D ? create(_duration, back) : create(_duration, Vec2(back.x, back.y));
}

}  // namespace eng
