/*
 * Turns factors kept since init into absolute end scales each time the action starts, then leaves
 * the interpolation to ScaleTo.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy();
    return finishCreate(action, action->initWithDuration(duration, factorX, factorY));
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY, float factorZ) {
    auto* action = new ScaleBy();
    return finishCreate(action, action->initWithDuration(duration, factorX, factorY, factorZ));
}

bool ScaleBy::initWithDuration(float duration, float factorX, float factorY, float factorZ) {
    _factorX = factorX;
    _factorY = factorY;
    _factorZ = factorZ;
    return ScaleTo::initWithDuration(duration, factorX, factorY, factorZ);
}

// The ends must be set before ScaleTo's start, which derives its deltas from them. A scale of 2
// with factor 1.5 ends at 3, delta 1; a second run goes on from 3 to 4.5.
void ScaleBy::startWithTarget(Node* target) {
    _endX = target->getScaleX() * _factorX;
    _endY = target->getScaleY() * _factorY;
    _endZ = target->getScaleZ() * _factorZ;
    ScaleTo::startWithTarget(target);
}

ScaleBy* ScaleBy::clone() const {
    // Copies the factors, not the ends, which hold absolute scales once the action has started.
    return create(_duration, _factorX, _factorY, _factorZ);
}

ScaleBy* ScaleBy::reverse() const {
    if (_factorX == 0.0f || _factorY == 0.0f || _factorZ == 0.0f) return nullptr;
    return create(_duration, 1.0f / _factorX, 1.0f / _factorY, 1.0f / _factorZ);
}

}  // namespace eng
