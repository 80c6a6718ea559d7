#pragma once

#include "engine/actions/Action.h"

namespace eng {

// An action spread over a duration. The first step after start runs at t = 0; later
// steps add their dt. A duration of 0 completes on its first step with t = 1.
class ActionInterval : public FiniteTimeAction {
public:
    // Frame times add up in floats; an action due "now" must not slip a frame.
    static constexpr double TIME_EPSILON = 1e-6;

    bool initWithDuration(float duration);

    bool isDone() const override;
    void step(float dt) override;
    void startWithTarget(Node* target) override;

    float getElapsed() const { return static_cast<float>(_elapsed); }
    // Advance by dt without the first-step rule (used by composites that own timing).
    void setElapsedForComposite(double elapsed) {
        _elapsed = elapsed;
        _firstTick = false;
    }

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    double _elapsed = 0.0;
    bool _firstTick = true;
};

}  // namespace eng
