#pragma once

#include "engine/actions/ActionInterval.h"

namespace eng {

// Scales the node to given x and y factors, and z when given (else z goes to 1).
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    static ScaleTo* create(float duration, float scaleX, float scaleY, float scaleZ);
    bool initWithDuration(float duration, float scaleX, float scaleY, float scaleZ = 1.0f);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    // A scale to a size has no way back: null.
    ScaleTo* reverse() const override;

protected:
    float _endX = 1.0f, _endY = 1.0f, _endZ = 1.0f;
    float _startX = 1.0f, _startY = 1.0f, _startZ = 1.0f;
    float _deltaX = 0.0f, _deltaY = 0.0f, _deltaZ = 0.0f;
};

}  // namespace eng
