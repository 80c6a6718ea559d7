#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qz {

// A frame animation over the cells of a clip texture.
struct ParticleDynamicTextrueData {
    std::string name;
    std::string clipName;
    // 0 loop, 1 once, anything else holds the first frame.
    int playMode = 0;
    bool randomStartFrame = false;
    // (cell index, ticks), ticks counting drawn frames.
    std::vector<std::pair<int32_t, int32_t>> frames;
};

}  // namespace qz
