#include "zubCore/component/particle/ParticleNode.h"

#include "os/ProcessRegistry.h"

namespace qz {

int ParticleNode::ParticleDebugShowOpacity = ParticleNode::DEFAULT_DEBUG_SHOW_OPACITY;

namespace {

const bool debugOpacityEnlisted = sys::ProcessRegistry::enlistValue("ParticleDebugShowOpacity", [] {
    ParticleNode::ParticleDebugShowOpacity = ParticleNode::DEFAULT_DEBUG_SHOW_OPACITY;
});

}  // namespace

void ParticleNode::keepPositionAsOrigin() {
    _origin = eng::Vec3(getPositionX(), getPositionY(), getPositionZ());
}

}  // namespace qz
