#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace eng {

// Fades the node's opacity to a value: from + (to - from) * t, kept in 0..255 and truncated.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
    // A fade to a value has no way back: null (FadeIn and FadeOut reverse to each other).
    FadeTo* reverse() const override;

    uint8_t getToOpacity() const { return _toOpacity; }

protected:
    uint8_t _toOpacity = 255;
    uint8_t _fromOpacity = 255;
};

}  // namespace eng
