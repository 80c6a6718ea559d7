/*
 * Steps a 16-bit state and turns its low 15 bits into a float without dividing.
 */
#include "zubCore/component/particle/ParticleRandom16.h"

#include <cstring>

#include "os/Random.h"

namespace qz {

ParticleRandom16 ParticleRandom16::fromRand() {
    return ParticleRandom16(static_cast<uint16_t>(sys::looksRand() & 0xFFFF));
}

float ParticleRandom16::next() {
    _state = static_cast<uint16_t>(_state * 33797u + 1u);
    // The 15 bits fill the top of the mantissa: 0 reads as 2.0 and 0x4000 as 3.0, hence -1 and 0
    // after the subtraction.
    const uint32_t bits = (static_cast<uint32_t>(_state & 0x7FFF) << 8) | 0x40000000u;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value - 3.0f;
}

}  // namespace qz
