#pragma once

#include "engine/actions/BezierTo.h"

// Moves a node to a point along a symmetric arc that bulges by a height to
// one side of the straight line; the control points are worked out from
// where the node stands when the action starts. Cloned or reversed it is a
// plain Bézier move.
class KyBezierTo : public eng::BezierTo {
public:
    // side true bulges to the left of the direction of flight.
    static KyBezierTo* create(float duration, const eng::Vec2& end, bool side, int height);
    bool initWithDuration(float duration, const eng::Vec2& end, bool side, int height);
    void startWithTarget(eng::Node* target) override;

    // How far along the line, from the start, the first control point lies.
    static float controlDistance(float length, int height);

private:
    eng::Vec2 _end;
    bool _side = true;
    int _height = 0;
};
