#pragma once

#include <cstdint>

namespace qz {

// The small generator particle birth draws from: a 16-bit state stepped by s * 33797 + 1 and
// read as a float in [-1, 1) from the bits of a number in [2, 4).
class ParticleRandom16 {
public:
    explicit ParticleRandom16(uint16_t seed = 0) : _state(seed) {}
    // Seeded from the low 16 bits of the looks' rand() (sys::looksRand), so that particles never move
    // the rules' draws.
    static ParticleRandom16 fromRand();

    float next();
    uint16_t state() const { return _state; }

private:
    uint16_t _state;
};

}  // namespace qz
