#pragma once

#include "engine/actions/CardinalSplineBy.h"

namespace eng {

// A cardinal spline of the engines' Catmull-Rom tension, 0.5, through points relative to the start.
class CatmullRomBy : public CardinalSplineBy {
public:
    static constexpr float TENSION = 0.5f;

    static CatmullRomBy* create(float duration, const PointArray& points);

    CatmullRomBy* clone() const override;
    CatmullRomBy* reverse() const override;
};

}  // namespace eng
