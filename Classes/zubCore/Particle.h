#pragma once

#include <string>

namespace eng {
class ParticleSystem;
}

namespace qz {

// The framework's plain particle node: the engine's particle system made from a property-list
// file. The game falls back on it where the library has no effect of the name it wants.
class Particle {
public:
    // Autoreleased; null when the file is missing or is no particle list.
    static eng::ParticleSystem* create(const std::string& file);
};

}  // namespace qz
