#pragma once

#include "engine/actions/ActionInterval.h"

// Animates a MultiProgressTimer from one percentage of the whole bar to another.
class MultiProgressFromTo : public eng::ActionInterval {
public:
    // Null when a value is not finite: no such value may reach a bar or the action's time.
    static MultiProgressFromTo* create(float duration, float from, float to);
    bool initWithDuration(float duration, float from, float to);

    MultiProgressFromTo* clone() const override;
    // The same time, from `to` back to `from`.
    MultiProgressFromTo* reverse() const override;
    void startWithTarget(eng::Node* target) override;
    // The target's percentage at from + (to - from) * t; a target that is no such bar is left be.
    void update(float t) override;

    float getFrom() const { return _from; }
    float getTo() const { return _to; }

private:
    float _to = 0.0f;
    float _from = 0.0f;
};
