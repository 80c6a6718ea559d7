#pragma once

#include <cstdint>
#include <string>

namespace qz {

// An image cut into a grid of equal cells, numbered row by row from the top left.
struct ParticleClipTextureData {
    std::string name;
    std::string imageFile;
    int32_t columns = 0;
    int32_t rows = 0;
};

}  // namespace qz
