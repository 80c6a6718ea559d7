#pragma once

#include "engine/actions/ScaleTo.h"

namespace eng {

// Multiplies the node's x and y scale by factors, and z when given.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    static ScaleBy* create(float duration, float factorX, float factorY, float factorZ);
    bool initWithDuration(float duration, float factorX, float factorY, float factorZ = 1.0f);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // The inverse factors; null when a factor is 0 (nothing scales back from 0).
    ScaleBy* reverse() const override;

private:
    float _factorX = 1.0f, _factorY = 1.0f, _factorZ = 1.0f;
};

}  // namespace eng
