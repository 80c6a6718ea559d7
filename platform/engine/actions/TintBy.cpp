/*
 * Adds signed channel changes to the colour read at the start, computing each step from that
 * colour so truncation does not build up.
 */
#include "engine/actions/TintBy.h"

#include <algorithm>

#include "engine/actions/internal/ByteClamp.h"
#include "engine/base/FinishCreate.h"
#include "engine/nodes/Node.h"

namespace eng {

namespace {
// -(-32768) does not fit; the reverse of the most negative change is the most positive one.
int16_t negated(int16_t value) {
    return static_cast<int16_t>(std::min(32767, -static_cast<int>(value)));
}
}  // namespace

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* action = new TintBy();
    return finishCreate(action, action->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue));
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    _deltaR = deltaRed;
    _deltaG = deltaGreen;
    _deltaB = deltaBlue;
    return ActionInterval::initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float t) {
    if (!_target) return;
    // Red 200 with a change of 100 reaches 255 at about t 0.55 and stays there up to t 1, where
    // the sum is 300. Clamping the float before the cast keeps such sums from being cut to a wrong
    // byte.
    auto channel = [t](uint8_t from, int16_t delta) { return clampToByte(from + delta * t); };
    _target->setColor(
        Color3B(channel(_from.r, _deltaR), channel(_from.g, _deltaG), channel(_from.b, _deltaB)));
}

TintBy* TintBy::clone() const {
    return create(_duration, _deltaR, _deltaG, _deltaB);
}

// Undoes the change, not the clamping: 200 up by 100 stops at 255, and the reverse leads to 155.
TintBy* TintBy::reverse() const {
    return create(_duration, negated(_deltaR), negated(_deltaG), negated(_deltaB));
}

}  // namespace eng
