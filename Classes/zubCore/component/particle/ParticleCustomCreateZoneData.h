#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qz {

// A custom emission zone: pixels that particles are born on.
struct ParticleCustomCreateZoneData {
    std::string name;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    // One pixel each: x in the upper 16 bits, y in the lower 16 bits.
    std::vector<int32_t> points;
};

}  // namespace qz
