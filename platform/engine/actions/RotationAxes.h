#pragma once

#include "engine/nodes/Node.h"

namespace eng {

// Which rotation setters a rotate action drives, with the angles packed in a Vec3:
// Plain: x = the rotation; Pair: x, y = the rotation skews; Rotation3D: the 3D rotation.
enum class RotationAxes { Plain, Pair, Rotation3D };

inline Vec3 readRotation(const Node* node, RotationAxes axes) {
    switch (axes) {
        case RotationAxes::Plain:
            return {node->getRotation(), 0.0f, 0.0f};
        case RotationAxes::Pair:
            return {node->getRotationSkewX(), node->getRotationSkewY(), 0.0f};
        case RotationAxes::Rotation3D:
            break;
    }
    return node->getRotation3D();
}

inline void writeRotation(Node* node, RotationAxes axes, const Vec3& angles) {
    switch (axes) {
        case RotationAxes::Plain:
            node->setRotation(angles.x);
            return;
        case RotationAxes::Pair:
            node->setRotationSkewX(angles.x);
            node->setRotationSkewY(angles.y);
            return;
        case RotationAxes::Rotation3D:
            node->setRotation3D(angles);
            return;
    }
}

}  // namespace eng
