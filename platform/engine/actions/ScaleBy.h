#pragma once

#include "engine/actions/ScaleTo.h"

namespace eng {

// Multiplies the node's x and y scale by factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool initWithDuration(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // The inverse factors; null when a factor is 0 (nothing scales back from 0).
    ScaleBy* reverse() const override;

private:
    float _factorX = 1.0f, _factorY = 1.0f;
};

}  // namespace eng
