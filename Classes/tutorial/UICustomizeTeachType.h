#pragma once

#include <vector>

#include "zubCore/component/teach/TeachSourceTypeCallBackData.h"

namespace zub {

// The game's step types, 6 to 8 (form control, board cells, swap), added to the list that the
// app registers with the tutorial runner after the framework's.
void registerUICustomizeTeachType(std::vector<qz::TeachSourceTypeCallBackData>& records);

}  // namespace zub
