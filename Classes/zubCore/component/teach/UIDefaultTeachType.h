#pragma once

#include <vector>

#include "zubCore/component/teach/TeachSourceTypeCallBackData.h"

namespace qz {

// Adds the framework's step types (0 rect tap, 1 rect drag, 2 to 4 the colour layer's) to the list
// the runner's registration takes them from.
void registerUIDefaultTeachType(std::vector<TeachSourceTypeCallBackData>& records);

}  // namespace qz
