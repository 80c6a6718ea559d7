#pragma once

#include "engine/actions/CardinalSplineTo.h"

namespace eng {

// A cardinal spline whose points are relative to the position the node starts from.
class CardinalSplineBy : public CardinalSplineTo {
public:
    static CardinalSplineBy* create(float duration, const PointArray& points, float tension);

    CardinalSplineBy* clone() const override;
    // Back along the same curve: the points in the opposite order, relative to the end.
    CardinalSplineBy* reverse() const override;

    static PointArray reversedRelative(const PointArray& points);

protected:
    Vec2 pathOrigin(Node* target) const override;
};

}  // namespace eng
