/*
 * Fixes the tension of a start-relative spline, and overrides clone and reverse so that copies
 * keep this type; the reversed points come from the base's reversedRelative.
 */
#include "engine/actions/CatmullRomBy.h"

#include "engine/base/FinishCreate.h"

namespace eng {

CatmullRomBy* CatmullRomBy::create(float duration, const PointArray& points) {
    auto* action = new CatmullRomBy();
    return finishCreate(action, action->initWithDuration(duration, points, TENSION));
}

CatmullRomBy* CatmullRomBy::clone() const {
    return create(_duration, _points);
}

CatmullRomBy* CatmullRomBy::reverse() const {
    return create(_duration, reversedRelative(_points));
}

}  // namespace eng
