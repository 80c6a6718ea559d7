#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Colors.h"

namespace eng {

// Tints the node's colour to a value, channel by channel: from + (to - from) * t, truncated.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
    // A tint to a colour has no way back: null.
    TintTo* reverse() const override;

private:
    Color3B _to, _from;
};

}  // namespace eng
