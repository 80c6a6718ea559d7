#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Colors.h"
#include "engine/base/Vec2.h"

namespace qz {

// One action record: its type (-1 empty), one pool index per parameter, its child records.
struct ActionData {
    int32_t type = -1;
    std::vector<int32_t> parameters;
    std::vector<ActionData> children;
};

// One game action: optional init data applied to the node first, then its action record.
struct ControlActionData {
    bool hasInitData = false;
    eng::Vec2 positionOffset;
    eng::Vec2 scale{1.0f, 1.0f};
    eng::Vec3 rotation;
    eng::Color4B colour{255, 255, 255, 255};
    ActionData action;
};

// One entry of the type table: a name and the element kind of each parameter position.
struct SourceActionType {
    enum BaseElementType : int16_t {
        Int32 = 1,
        Int16 = 2,
        Float = 3,           // 32-bit, in hundredths
        Point = 4,           // two 32-bit
        PointHundredths = 5, // two 32-bit, in hundredths
        Vector = 6,          // three 32-bit
        String = 7,
    };
    std::string name;
    std::vector<int16_t> elements;
};

}  // namespace qz
