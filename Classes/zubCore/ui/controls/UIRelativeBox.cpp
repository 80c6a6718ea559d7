/*
 * Sets the control up through create and init, where field 2 goes to setPicture only after the
 * base set-up has succeeded.
 */
#include "zubCore/ui/controls/UIRelativeBox.h"

#include "engine/base/FinishCreate.h"

namespace qz {

UIRelativeBox* UIRelativeBox::create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data) {
    auto* control = new UIRelativeBox(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIRelativeBox::init() {
    if (!UIBase::init()) return false;
    setPicture(fieldText(2));
    return true;
}

}  // namespace qz
