#pragma once

#include "engine/actions/CardinalSplineTo.h"

namespace eng {

// A cardinal spline of the engines' Catmull-Rom tension, 0.5, through absolute points.
class CatmullRomTo : public CardinalSplineTo {
public:
    static constexpr float TENSION = 0.5f;

    static CatmullRomTo* create(float duration, const PointArray& points);

    CatmullRomTo* clone() const override;
    CatmullRomTo* reverse() const override;
};

}  // namespace eng
