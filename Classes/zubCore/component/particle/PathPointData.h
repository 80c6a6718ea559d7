#pragma once

#include <vector>

#include "engine/base/Vec2.h"
#include "zubCore/component/particle/EventData.h"

namespace qz {

// One segment of a movement path. Every value with a ...Var twin is drawn as v + var * (2u - 1).
struct PathPointData {
    // 0 a straight move by an offset, 1 a cubic Bezier; other values move nothing.
    int segmentType = 0;
    float duration = 0.0f;
    float durationVar = 0.0f;
    int easeType = 0;
    eng::Vec3 endPoint, endPointVar;
    eng::Vec3 control1, control1Var;
    eng::Vec3 control2, control2Var;
    bool rotateBy = false;
    bool rotateOn = false;
    int rotateEase = 0;
    eng::Vec3 rotation, rotationVar;
    bool scaleBy = false;
    bool scaleOn = false;
    int scaleEase = 0;
    eng::Vec3 scale, scaleVar;
    bool skewBy = false;
    bool skewOn = false;
    int skewEase = 0;
    eng::Vec2 skew, skewVar;
    // Fired when the segment starts.
    std::vector<EventData> pointEvents;
};

}  // namespace qz
