/*
 * Builds the control in two steps: create constructs it, then init passes field 2 to setPicture,
 * but only once the base set-up has succeeded.
 */
#include "zubCore/ui/controls/UIJoyStick.h"

#include "engine/base/FinishCreate.h"

namespace qz {

UIJoyStick* UIJoyStick::create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data) {
    auto* control = new UIJoyStick(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIJoyStick::init() {
    if (!UIBase::init()) return false;
    setPicture(fieldText(2));
    return true;
}

}  // namespace qz
