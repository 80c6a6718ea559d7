#pragma once

#include "engine/actions/SkewTo.h"

namespace eng {

// Adds x and y angles (degrees) to the node's skew.
class SkewBy : public SkewTo {
public:
    static SkewBy* create(float duration, float deltaX, float deltaY);
    bool initWithDuration(float duration, float deltaX, float deltaY);

    void startWithTarget(Node* target) override;
    SkewBy* clone() const override;
    SkewBy* reverse() const override;

private:
    float _byX = 0.0f, _byY = 0.0f;
};

}  // namespace eng
