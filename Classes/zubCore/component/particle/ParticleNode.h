#pragma once

#include "engine/base/Colors.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Node.h"

namespace qz {

class ParticleGroup;

// The base of every node of a particle effect (group, layer, emitter): where the node stood when
// it was built, which its movement path starts from, and the group it belongs to.
class ParticleNode : public eng::Node {
public:
    // The opacity of the debug squares that groups and layers add when built; the library sets 0
    // when it loads, so only an effect built before any library shows them.
    static int ParticleDebugShowOpacity;
    static constexpr int DEFAULT_DEBUG_SHOW_OPACITY = 50;

    const eng::Vec3& getOrigin() const { return _origin; }
    void setOrigin(const eng::Vec3& origin) { _origin = origin; }
    // The node's position, z included, taken as its origin.
    void keepPositionAsOrigin();

    // None for a group itself and for systems attached to particles.
    ParticleGroup* getOwnerGroup() const { return _ownerGroup; }
    void setOwnerGroup(ParticleGroup* group) { _ownerGroup = group; }

protected:
    // A square of the side centred on the node, while the debug opacity is above 0.
    void addDebugSquare(const eng::Color3B& colour, float side);

private:
    eng::Vec3 _origin;
    ParticleGroup* _ownerGroup = nullptr;
};

}  // namespace qz
