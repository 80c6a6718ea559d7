/*
 * Adds no set-up of its own: create constructs the control and init returns the result of
 * UICheckBoxGroup::init, so that base decides what is read and shown.
 */
#include "zubCore/ui/controls/UIMultiLayerCheckBoxGroup.h"

#include "engine/base/FinishCreate.h"

namespace qz {

UIMultiLayerCheckBoxGroup* UIMultiLayerCheckBoxGroup::create(const std::string& formName, const std::string& elementName,
                          const UISourceControlData& data) {
    auto* control = new UIMultiLayerCheckBoxGroup(formName, elementName, data);
    return eng::finishCreate(control, control->init());
}

bool UIMultiLayerCheckBoxGroup::init() {
    if (!UICheckBoxGroup::init()) return false;
    return true;
}

}  // namespace qz
