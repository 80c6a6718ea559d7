#include "zubCore/ui/controls/UIClipBox.h"

#include "engine/base/FinishCreate.h"

namespace qz {

UIClipBox* UIClipBox::create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data) {
    auto* control = new UIClipBox(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIClipBox::init() {
    if (!UIBase::init()) return false;
    setPicture(fieldText(2));
    return true;
}

}  // namespace qz
