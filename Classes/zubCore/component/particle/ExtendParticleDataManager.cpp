#include "zubCore/component/particle/ExtendParticleDataManager.h"

namespace qz {

ParticleGroup* ExtendParticleDataManager::createParticleGroupByName(const std::string& /*name*/) {
    return nullptr;
}

}  // namespace qz
