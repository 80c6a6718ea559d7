#pragma once

#include "engine/actions/BezierBy.h"

namespace eng {

// Moves the node along a cubic Bézier curve given in absolute points (the parent's space).
// At start it turns them into the base's relative configuration; a subclass that computes its
// own control points can call BezierBy::startWithTarget and fill _config instead.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool initWithDuration(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierTo* clone() const override;
    // A path to fixed points has no way back: null.
    BezierBy* reverse() const override;

    const BezierConfig& getToConfig() const { return _toConfig; }

protected:
    BezierConfig _toConfig;     // absolute
    bool _absoluteEnd = false;  // the end is _toConfig.endPosition
};

}  // namespace eng
