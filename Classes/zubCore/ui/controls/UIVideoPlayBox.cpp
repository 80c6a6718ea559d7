/*
 * Sets up the base first and then passes field 2 to setPicture, which is all that this control
 * adds; no playback state is kept.
 */
#include "zubCore/ui/controls/UIVideoPlayBox.h"

#include "engine/base/FinishCreate.h"

namespace qz {

UIVideoPlayBox* UIVideoPlayBox::create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data) {
    auto* control = new UIVideoPlayBox(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIVideoPlayBox::init() {
    if (!UIBase::init()) return false;
    setPicture(fieldText(2));
    return true;
}

}  // namespace qz
