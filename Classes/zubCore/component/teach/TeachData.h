#pragma once

#include <vector>

namespace qz {

// One tutorial step: its step type and its values. A position below the value count whose kind
// the type declares holds the id of its value in the pool of that kind; the ids are kept only for
// those positions, in order, so a step can never hold more ids than its bytes in the file.
struct TeachData {
    int typeId = -1;
    int valueCount = 0;
    std::vector<int> valueIds;
};

}  // namespace qz
