#pragma once

#include "engine/nodes/Node.h"

namespace eng {

// Places a node along an action's path. Motion the node made since the last placement (game
// code, another action) is kept as drift and added to the path, so moves that run together
// add up. The node is always moved through its virtual setters.
class PositionTrack {
public:
    void begin(Node* node, const Vec2& origin) {
        _origin = origin;
        _drift = Vec2::ZERO;
        _previous = node->getPosition();
    }
    void beginZ(Node* node, float originZ) {
        _originZ = originZ;
        _driftZ = 0.0f;
        _previousZ = node->getPositionZ();
    }

    // At origin + offset, plus the drift.
    void place(Node* node, const Vec2& offset) { placeAt(node, _origin + offset); }
    void placeZ(Node* node, float offsetZ) { placeAtZ(node, _originZ + offsetZ); }

    // At an absolute point plus the drift: exactly there when nothing else moved the node.
    void placeAt(Node* node, const Vec2& position) {
        _drift += node->getPosition() - _previous;
        node->setPosition(_drift == Vec2::ZERO ? position : position + _drift);
        _previous = node->getPosition();
    }
    void placeAtZ(Node* node, float z) {
        _driftZ += node->getPositionZ() - _previousZ;
        node->setPositionZ(z + _driftZ);
        _previousZ = node->getPositionZ();
    }

    const Vec2& origin() const { return _origin; }

private:
    Vec2 _origin, _drift, _previous;
    float _originZ = 0.0f, _driftZ = 0.0f, _previousZ = 0.0f;
};

}  // namespace eng
