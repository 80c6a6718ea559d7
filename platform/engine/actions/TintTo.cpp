/*
 * Blends each colour channel from its value at the start to a fixed target, computing each step
 * from the start colour.
 */
#include "engine/actions/TintTo.h"

#include "engine/actions/internal/ByteClamp.h"
#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    return finishCreate(action, action->initWithDuration(duration, color));
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    _to = color;
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    auto channel = [t](uint8_t from, uint8_t to) {
        // From 10 to 20 at t 0.55 gives 15.5, cut to 15. At t 1 the sum is exact, as channel
        // values are small whole numbers in a float, so no special last step is needed.
        return clampToByte(from + (static_cast<float>(to) - from) * t);
    };
    _target->setColor(Color3B(channel(_from.r, _to.r), channel(_from.g, _to.g), channel(_from.b, _to.b)));
}

TintTo* TintTo::clone() const {
    return create(_duration, _to);
}

TintTo* TintTo::reverse() const {
    return nullptr;
}

}  // namespace eng
