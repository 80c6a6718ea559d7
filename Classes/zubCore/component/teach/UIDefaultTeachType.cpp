/*
 * Lists the framework's own step types by appending one record for each to the caller's vector;
 * records already there stay in front, and each record carries its own type number.
 */
#include "zubCore/component/teach/UIDefaultTeachType.h"

#include "zubCore/component/teach/TeachColourLayerSteps.h"
#include "zubCore/component/teach/TeachRectDragStep.h"
#include "zubCore/component/teach/TeachRectTapStep.h"

namespace qz {

void registerUIDefaultTeachType(std::vector<TeachSourceTypeCallBackData>& records) {
    records.push_back(TeachRectTapStep::record());
    records.push_back(TeachRectDragStep::record());
    records.push_back(TeachColourLayerSteps::holdRecord());
    records.push_back(TeachColourLayerSteps::playRecord());
    records.push_back(TeachColourLayerSteps::makeRecord());
}

}  // namespace qz
