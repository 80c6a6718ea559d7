#pragma once

#include <cstdint>
#include <vector>

namespace qz {

// The control data of one layout element: its control type and, for each field of that type in
// field order, the index under which the form manager's typed getters read it.
struct UISourceControlData {
    uint32_t type = 0;
    std::vector<uint32_t> fieldIndexes;
};

}  // namespace qz
