/*
 * Leaves the building of the node wholly to the engine's particle system.
 */
#include "zubCore/Particle.h"

#include "engine/particles/ParticleSystem.h"

namespace qz {

eng::ParticleSystem* Particle::create(const std::string& file) { return eng::ParticleSystem::create(file); }

}  // namespace qz
