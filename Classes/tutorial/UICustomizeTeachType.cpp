/*
 * Appends the game's tutorial step records to the caller's list, in ascending type order, leaving
 * entries already there in place.
 */
#include "tutorial/UICustomizeTeachType.h"

#include "tutorial/TeachBoardCellStep.h"
#include "tutorial/TeachFormControlStep.h"
#include "tutorial/TeachSwapStep.h"

namespace zub {

void registerUICustomizeTeachType(std::vector<qz::TeachSourceTypeCallBackData>& records) {
    records.push_back(TeachFormControlStep::record());
    records.push_back(TeachBoardCellStep::record());
    records.push_back(TeachSwapStep::record());
}

}  // namespace zub
