/*
 * Gives particle nodes a translucent debug square centred on them and a snapshot of their
 * position, z included, that movement paths later start from.
 */
#include "zubCore/component/particle/ParticleNode.h"

#include <algorithm>

#include "engine/render/LayerColor.h"
#include "os/ProcessRegistry.h"

namespace qz {

int ParticleNode::ParticleDebugShowOpacity = ParticleNode::DEFAULT_DEBUG_SHOW_OPACITY;

namespace {

// Registers how to put the default back, since a changed value would otherwise stay in the static.
const bool debugOpacityEnlisted = sys::ProcessRegistry::enlistValue("ParticleDebugShowOpacity", [] {
    ParticleNode::ParticleDebugShowOpacity = ParticleNode::DEFAULT_DEBUG_SHOW_OPACITY;
});

}  // namespace

void ParticleNode::addDebugSquare(const eng::Color3B& colour, float side) {
    if (ParticleDebugShowOpacity <= 0) return;
    // Capped before the narrowing: 300 would otherwise wrap to 44.
    const auto opacity = static_cast<uint8_t>(std::min(ParticleDebugShowOpacity, 255));
    auto* square = eng::LayerColor::create(eng::Color4B(colour.r, colour.g, colour.b, opacity), side, side);
    square->setPosition(-side / 2.0f, -side / 2.0f);
    addChild(square);
}

void ParticleNode::keepPositionAsOrigin() {
    _origin = eng::Vec3(getPositionX(), getPositionY(), getPositionZ());
}

}  // namespace qz
