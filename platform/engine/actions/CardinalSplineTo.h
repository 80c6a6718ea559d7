#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/PointArray.h"
#include "engine/actions/PositionTrack.h"

namespace eng {

// Moves the node through control points along a cardinal spline. The points share the
// duration equally; tension 0 gives the rounder Catmull-Rom-like curve, 1 straight segments.
// A single point is simply a place to go to. No points: create answers null.
class CardinalSplineTo : public ActionInterval {
public:
    static CardinalSplineTo* create(float duration, const PointArray& points, float tension);
    bool initWithDuration(float duration, const PointArray& points, float tension);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    CardinalSplineTo* clone() const override;
    // The same points in the opposite order.
    CardinalSplineTo* reverse() const override;

    const PointArray& getPoints() const { return _points; }
    float getTension() const { return _tension; }

    // The spline point between p1 (t = 0) and p2 (t = 1), p0 and p3 shaping the tangents.
    static Vec2 cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3,
                                 float tension, float t);

protected:
    // Where the points are measured from: the parent's origin here, the start for the By form.
    virtual Vec2 pathOrigin(Node* target) const;
    Vec2 pointAt(float t) const;

    PointArray _points;
    float _tension = 0.0f;
    PositionTrack _track;
};

}  // namespace eng
