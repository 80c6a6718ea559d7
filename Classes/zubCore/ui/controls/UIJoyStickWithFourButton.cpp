/*
 * Follows the plain form-control pattern: create constructs the object and hands init's result to
 * finishCreate, and init gives field 2 to setPicture after the base set-up succeeds.
 */
#include "zubCore/ui/controls/UIJoyStickWithFourButton.h"

#include "engine/base/FinishCreate.h"

namespace qz {

UIJoyStickWithFourButton* UIJoyStickWithFourButton::create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data) {
    auto* control = new UIJoyStickWithFourButton(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIJoyStickWithFourButton::init() {
    if (!UIBase::init()) return false;
    setPicture(fieldText(2));
    return true;
}

}  // namespace qz
