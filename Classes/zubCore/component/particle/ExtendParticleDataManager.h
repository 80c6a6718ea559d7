#pragma once

#include <string>

#include "zubCore/SingletonT.h"

namespace qz {

class ParticleGroup;

// The particle library. Until it lands no effect is known, so every named
// group answers null and callers go on without the effect.
class ExtendParticleDataManager : public SingletonT<ExtendParticleDataManager> {
public:
    ParticleGroup* createParticleGroupByName(const std::string& name);

private:
    friend class SingletonT<ExtendParticleDataManager>;
    ExtendParticleDataManager() = default;
};

}  // namespace qz
