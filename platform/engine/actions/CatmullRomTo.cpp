/*
 * Fixes the tension of an absolute spline, and overrides clone and reverse so that copies keep
 * this type; absolute points need only their order turned.
 */
#include "engine/actions/CatmullRomTo.h"

#include "engine/base/FinishCreate.h"

namespace eng {

CatmullRomTo* CatmullRomTo::create(float duration, const PointArray& points) {
    auto* action = new CatmullRomTo();
    return finishCreate(action, action->initWithDuration(duration, points, TENSION));
}

CatmullRomTo* CatmullRomTo::clone() const {
    return create(_duration, _points);
}

CatmullRomTo* CatmullRomTo::reverse() const {
    return create(_duration, _points.reverse());
}

}  // namespace eng
