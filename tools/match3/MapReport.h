#pragma once

#include <string>
#include <vector>

namespace zub {
class ScrollMap;
}

// The lines `match3 map` prints about a map: its pages, then what stands where after the walk.
class MapReport {
public:
    // "pages: first 9 teaching 5 cycle 20,20,20".
    static std::string pages(const zub::ScrollMap& map);
    // "placed:", "states:", "marker:", "view:" and "touch:".
    static std::vector<std::string> state(const zub::ScrollMap& map);
    // Whole runs of levels: "1-9,30-49"; a run of one level is the level alone.
    static std::string runs(const std::vector<int>& sortedLevels);
};
