#include "engine/actions/MoveTo.h"

#include "engine/base/FinishCreate.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    return finishCreate(action, action->initWithDuration(duration, position));
}

MoveTo* MoveTo::create(float duration, const Vec3& position) {
    auto* action = new MoveTo();
    return finishCreate(action, action->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    _end = {position.x, position.y, 0.0f};
    return MoveBy::initWithDuration(duration, Vec2::ZERO);
}

bool MoveTo::initWithDuration(float duration, const Vec3& position) {
    _end = position;
    return MoveBy::initWithDuration(duration, Vec3());
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    const Vec2& start = target->getPosition();
    _delta = {_end.x - start.x, _end.y - start.y, _is3D ? _end.z - target->getPositionZ() : 0.0f};
}

void MoveTo::update(float t) {
    Node* target = _target;
    if (!target || t != 1.0f) {
        MoveBy::update(t);
        return;
    }
    _track.placeAt(target, Vec2(_end.x, _end.y));
    if (_is3D) _track.placeAtZ(target, _end.z);
}

MoveTo* MoveTo::clone() const {
    return _is3D ? create(_duration, _end) : create(_duration, Vec2(_end.x, _end.y));
}

MoveBy* MoveTo::reverse() const {
    return nullptr;
}

}  // namespace eng
