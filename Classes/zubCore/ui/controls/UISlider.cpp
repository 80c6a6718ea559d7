/*
 * Creates the control and, once the base has set itself up, gives setPicture the text of field 2;
 * a failed base init ends creation.
 */
#include "zubCore/ui/controls/UISlider.h"

#include "engine/base/FinishCreate.h"

namespace qz {

UISlider* UISlider::create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data) {
    auto* control = new UISlider(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UISlider::init() {
    if (!UIBase::init()) return false;
    setPicture(fieldText(2));
    return true;
}

}  // namespace qz
