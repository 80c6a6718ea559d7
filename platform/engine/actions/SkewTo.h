#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Skews the node to x and y angles (degrees) in a straight line from where it is, so it ends
// exactly on them whatever the skew was before.
class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    bool initWithDuration(float duration, float skewX, float skewY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    SkewTo* clone() const override;
    // A skew to fixed angles has no way back: null.
    SkewTo* reverse() const override;

protected:
    float _endX = 0.0f, _endY = 0.0f;
    float _startX = 0.0f, _startY = 0.0f;
    float _deltaX = 0.0f, _deltaY = 0.0f;
};

}  // namespace eng
