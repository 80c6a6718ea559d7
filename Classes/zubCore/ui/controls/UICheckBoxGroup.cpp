#include "zubCore/ui/controls/UICheckBoxGroup.h"

#include "engine/base/FinishCreate.h"

namespace qz {

UICheckBoxGroup* UICheckBoxGroup::create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data) {
    auto* control = new UICheckBoxGroup(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UICheckBoxGroup::init() {
    if (!UIAniBox::init()) return false;
    return true;
}

}  // namespace qz
