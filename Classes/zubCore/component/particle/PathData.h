#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "zubCore/component/particle/PathPointData.h"

namespace qz {

// A named movement path for a group, a layer or an emitter.
struct PathData {
    std::string name;
    bool loopForever = false;
    int repeatCount = 0;
    // Every pass draws its random values anew.
    bool rerandomize = false;
    eng::Vec3 startOffset, startOffsetVar;
    int easeType = 0;
    std::vector<PathPointData> pathPoints;

    // Replaces the points by those of the editor's text form: points at "|", fields at "&";
    // a point counts only with exactly 48 fields, the last holding its events at "#" in fives.
    void parseStringToPathPointData(const std::string& text);
};

}  // namespace qz
