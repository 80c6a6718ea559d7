#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/PositionTrack.h"

namespace eng {

// A cubic Bézier path: two control points and an end point.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Moves the node along a cubic Bézier curve whose control points and end are relative to the
// position the node starts from: p(t) = start + 3t(1-t)^2 c1 + 3t^2(1-t) c2 + t^3 end.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);

    // Remembers the node and its start position; the relative configuration is used as it is.
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;
    // The same curve travelled back to the start.
    BezierBy* reverse() const override;

    const BezierConfig& getConfig() const { return _config; }

protected:
    static Vec2 pointAt(const BezierConfig& config, float t);

    BezierConfig _config;  // relative to the start position
    PositionTrack _track;
};

}  // namespace eng
